/*
 * Passes the version and edition on to the engine's services, creates the optional helper objects
 * and loads the menu scene. It reads services that RegisterGame fills, so that must have run.
 */
#include "app/start_game.h"

#include "app/install_paths.h"
#include "foundation/launch_options.h"
#include "foundation/settings_store.h"
#include "foundation/util/text_util.h"
#include "platform/assets/resources.h"
#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/services/workshop/workshop_service.h"
#include "session/scenes.h"

const PrefabName kStatistics{"session/statistics"};
const PrefabName kDeveloperTools{"developer/tools"};

void StartGame() {
    BuildVersion::Register(GameVersion());
    SettingsStore::ClearRunMark();
    // Lets the touch edition be played with a mouse.
    Input::SetMouseActsAsTouch(Service<LaunchOptions>().edition == Edition::Touch);
    const bool developer = Service<LaunchOptions>().developer;
    // Statistics are wanted in developer mode even when the workshop is not available.
    if (developer || WorkshopService::GetInstance().IsAvailable())
        GameObject::Instantiate(*Resources::GetInstance().LoadPrefab(kStatistics));
    if (developer) GameObject::Instantiate(*Resources::GetInstance().LoadPrefab(kDeveloperTools));
    Scene::Load(scenes::kMenu);
}
