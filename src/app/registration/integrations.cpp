/*
 * Adds the chat, statistics and workshop components, then provides the two workshop services.
 * RegisterGame must have stored the launch options before this runs.
 */
#include "app/registration/registration.h"
#include "foundation/debug/service_probes.h"
#include "foundation/launch_options.h"
#include "integrations/chat/chat_client.h"
#include "integrations/chat/chat_overlay.h"
#include "integrations/statistics/steam_stats.h"
#include "integrations/workshop/workshop_debug_panel.h"
#include "platform/core/service.h"
#include "platform/scene/component_registry.h"
#include "platform/services/workshop/user_statistics.h"

void RegisterIntegrations(ComponentRegistry& components) {
    components.Add<ChatClient, ChatOverlay>();
    components.Add<SteamStats, SteamProbe, StatsNoticePanel, WorkshopDebugPanel>();

    const bool desktop = Service<LaunchOptions>().edition == Edition::Desktop;
    // The configured folder is asked for in the desktop edition alone. Both services below are
    // built on the same path.
    const std::filesystem::path workshop = desktop ? WorkshopService::ConfiguredFolder() : "";
    Provide<WorkshopService>(std::make_shared<WorkshopService>(workshop));
    Provide<UserStatistics>(std::make_shared<UserStatistics>(workshop));
}
