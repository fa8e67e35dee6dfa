/*
 * Prepares the running engine for StartGame. The platform registers first, then each area adds to
 * one shared component registry.
 */
#include "app/registration/registration.h"

#include "foundation/launch_options.h"
#include "platform/core/service.h"
#include "platform/registration.h"
#include "platform/scene/component_registry.h"

void RegisterGame(const LaunchOptions& options) {
    // Stored before the areas run, because RegisterSession and RegisterIntegrations read the
    // edition from this service.
    Service<LaunchOptions>() = options;
    RegisterPlatform();
    auto& components = Service<ComponentRegistry>();
    RegisterFoundation(components);
    RegisterAudio(components);
    RegisterSession(components);
    RegisterSetPieces(components);
    RegisterCharacters(components);
    RegisterLevels(components);
    RegisterNpc(components);
    RegisterObjects(components);
    RegisterInput(components);
    RegisterUi(components);
    RegisterHud(components);
    RegisterMenus(components);
    RegisterPresentation(components);
    RegisterUtilities(components);
    RegisterIntegrations(components);
}
