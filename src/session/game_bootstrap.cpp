/*
 * Brings up the menu scene or a level through a fixed order of service calls. StartMenu prepares
 * services, settings, profile and screens, then shows the screen that the start mode asks for. A
 * level starts either inside that scene, through LoadLevelFromMenu, or in a scene of its own,
 * through StartLevel. Both build the layout first, then bind the map and the items to it, and only
 * then begin the session. The menu scene's starter and the start mode are shared through one
 * BootState, which links calls made at different times.
 */
#include "session/game_bootstrap.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/actions/action_catalog.h"
#include "characters/character_registry.h"
#include "characters/items/item_registry.h"
#include "characters/rooms/level_map.h"
#include "characters/spawners/spawner_registry.h"
#include "foundation/action_queue.h"
#include "foundation/game_object_util.h"
#include "foundation/game_settings.h"
#include "foundation/localized_text.h"
#include "foundation/scene_names.h"
#include "foundation/scheduler.h"
#include "foundation/screen_anchor.h"
#include "input/prompts/control_scheme_manager.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_picking.h"
#include "objects/base/usable_object_factory.h"
#include "objects/events/level_event_registry.h"
#include "platform/core/service.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "session/achievements/achievement_manager.h"
#include "session/level_scene.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "session/scene_starters.h"
#include "session/scenes.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

namespace {

// StartMenu fills in the starter, which SetLevelCode and LoadLevelFromMenu use later. The start
// mode begins as Title, so a first start for which nobody has set a mode opens the title screen.
struct BootState {
    Ref<SceneStarter> starter;
    ActionQueue startupQueue;
    StartMode startMode = StartMode::Title;
};

BootState& Boot() {
    return Service<BootState>();
}

// This only queues the work: Init, then a wait until IsReady holds, then the report of the game's
// start. The report comes last so that it does not reach a manager that is still starting up.
void QueueAchievementStartUp() {
    AchievementManager* achievements = &AchievementManager::Instance();
    ActionQueue& queue = Boot().startupQueue;
    queue.Enqueue({achievements, &AchievementManager::Init});
    queue.EnqueueUntil({achievements, &AchievementManager::IsReady});
    queue.Enqueue([] { AchievementManager::Instance().Report(StatEvent::GameStarted); });
}

void ShowFirstScreen() {
    // The mode is used up here, so GetStartMode gives None afterwards until a mode is set again.
    // Cases that break out of the switch go on to the menu music, and those that return do not
    // start it.
    StartMode mode = std::exchange(Boot().startMode, StartMode::None);
    switch (mode) {
        case StartMode::Title: ScreenManager::Show(ScreenType::Title, Transition::Instant); break;
        case StartMode::MainMenu: ScreenManager::Show(ScreenType::MainMenu, Transition::Animated); break;
        case StartMode::LevelSelect: ScreenManager::Show(ScreenType::LevelSelect, Transition::Animated); break;
        case StartMode::LoadLevel: ScreenManager::Show(ScreenType::LevelLoad, Transition::Animated); return;
        case StartMode::Extras:
            ScreenManager::Show(ScreenType::MainMenu, Transition::Instant);
            ScreenManager::Get<MainMenuScreen>()->ShowExtras();
            return;
        default: return;
    }
    GameBootstrap::PlayMenuMusic();
}

/// The chosen layout, or the profile's current level when none is chosen.
void BuildLevel(SceneCode chosen) {
    LevelScene::Build(chosen != SceneCode::Random ? chosen
                                                  : SaveManager::Instance().GetProfile().GetCurrentLevelCode());
}

void BindLevelMapAndItems() {
    LevelMap::BindLevelRoot();
    ItemRegistry::InitLevel();
}

/// The other registries, then the session; the spawners go last because they draw from the session's seed.
void BeginLevel() {
    CharacterRegistry::InitLevel();
    UsableObjectFactory::GetInstance().Init();
    LevelEventRegistry::GetInstance().Init();
    SpawnerRegistry::InitLevel();
    LevelSession::Instance().Begin();
    SpawnerRegistry::SpawnAll();
}

}  // namespace

void GameBootstrap::StartMenu() {
    Boot().starter = GameObject::Find(names::kSceneRoot)->GetComponent<SceneStarter>();
    SceneStarter& starter = *Boot().starter;
    LocalizedTextStore::Load();
    Scheduler::Init();
    QueueAchievementStartUp();
    ControlSchemeManager::GetInstance().Init();
    GameObjectUtil::Init();
    AudioManager::Instance().Init();
    starter.InitScreenMetrics();
    GameSettings::GetInstance().Load();
    // The language is taken from the settings, so they must be loaded by now.
    starter.ApplyLanguage(GameSettings::GetInstance().GetLanguage());
    ActionCatalog::GetInstance().Fill();
    ScreenAnchorRegistry::RefreshAll();
    ScreenAnchor::ApplyAll();
    SaveManager::Instance().Load();
    SaveManager::Instance().UnlockBonusLevels();
    TouchPicking::Reset();
    // The root and the screens must exist before ShowFirstScreen can show one of them.
    ScreenManager::CreateRoot();
    ScreenManager::CreateScreens();
    Display::GetInstance().cursorVisible = true;
    ShowFirstScreen();
}

void GameBootstrap::StartLevel() {
    // The menu scene, which the game always starts in, has brought up the audio, the settings and the profile.
    const Ref<SceneStarter> starter = GameObject::Find(names::kSceneRoot)->GetComponent<SceneStarter>();
    GameObjectUtil::Init();
    Scheduler::Init();
    ControlSchemeManager::GetInstance().Init();
    starter->InitScreenMetrics();
    ActionCatalog::GetInstance().Fill();
    BuildLevel(starter->levelCode);
    ScreenAnchor::ApplyAll();
    BindLevelMapAndItems();
    ScreenAnchorRegistry::RefreshAll();
    BeginLevel();
}

// Needs an earlier StartMenu, because the level code is read from the starter found there. The
// scheduler, the control schemes and the action catalog are used as StartMenu left them, whereas
// StartLevel has to bring them up itself.
void GameBootstrap::LoadLevelFromMenu() {
    AudioManager::Instance().ReleaseAll();
    MobileSettings::SetupLevel();
    BuildLevel(Boot().starter->levelCode);
    BindLevelMapAndItems();
    BeginLevel();
}

void GameBootstrap::PlayMenuMusic() {
    AudioManager::Instance().Play(sounds::kMenuMusic, SoundCategory::MenuMusic, Playback::Loop);
}

void GameBootstrap::SetLevelCode(SceneCode code) {
    // The code is kept in the menu scene's starter. Before StartMenu has found one, the call has
    // no effect.
    if (Boot().starter) Boot().starter->levelCode = code;
}

StartMode GameBootstrap::GetStartMode() {
    return Boot().startMode;
}

void GameBootstrap::SetStartMode(StartMode mode) {
    Boot().startMode = mode;
}

void GameBootstrap::LoadMenuScene(StartMode mode) {
    // The mode is stored before the load, because ShowFirstScreen reads it when the menu scene
    // starts up again.
    SetStartMode(mode);
    Scene::Load(scenes::kMenu);
}
