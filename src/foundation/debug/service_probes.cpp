/*
 * Reports on the statistics service in two ways. SteamProbe checks it once at the start and looks
 * for the SteamStats component only if it is available, so GetStats can stay null.
 * StatsNoticePanel finds the component for itself and asks for a notice on each OnGui call.
 */
#include "foundation/debug/service_probes.h"

#include "integrations/statistics/steam_stats.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/services/workshop/workshop_service.h"

namespace {

constexpr std::string_view kStatisticsObject = "Statistics";
constexpr float kGapPixels = 10;

}  // namespace

void SteamProbe::Start() {
    const bool available = WorkshopService::GetInstance().IsAvailable();
    Log::Info("The workshop service is available: {}", available);
    if (!available) return;
    if (const Ref<GameObject> object = GameObject::Find(kStatisticsObject)) stats = object->GetComponent<SteamStats>();
}

void StatsNoticePanel::Awake() {
    target = Scene::FindComponent<SteamStats>();
}

void StatsNoticePanel::OnGui() {
    if (!target) return;
    if (const std::optional<std::string_view> notice = SteamStats::WarnIfNotReady()) Label(*notice);
    // The gap is left with or without a notice.
    Space(kGapPixels);
}
