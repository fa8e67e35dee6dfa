/*
 * Starts a new game from the menus. RequestNewGame either opens a dialog or goes straight ahead,
 * and StartNewGame replaces the present profile after setting its file aside. When they go ahead,
 * both end in LoadGameScene, which prepares the session, saves the profile at the tutorial level
 * and loads the intro scene.
 */
#include "foundation/scene_changer.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/scene/scene.h"
#include "presentation/intro/intro_scene_boot.h"
#include "session/game_bootstrap.h"
#include "session/level_ids.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "session/scenes.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

namespace {

constexpr int kOpeningIntro = 0;

}  // namespace

SceneChanger& SceneChanger::GetInstance() {
    return Service<SceneChanger>();
}

void SceneChanger::RequestNewGame() {
    SaveManager& saves = SaveManager::Instance();
    // The Canteen code is the measure of progress: a profile without it is reset with no question
    // and no backup.
    if (saves.HasProfile() && saves.GetProfile().IsCodeUnlocked(SceneCode::Canteen)) {
        ScreenManager::Get<MainMenuScreen>()->ShowNewGameDialog();
        return;
    }
    saves.ResetProfile();
    LoadGameScene();
}

void SceneChanger::StartNewGame() {
    SaveManager& saves = SaveManager::Instance();
    if (saves.HasProfile()) {
        // This comes before LoadGameScene, whose save writes out the new profile.
        SaveManager::SetAsideSaveFile();
        saves.GetProfile().Reset();
    } else {
        saves.ResetProfile();
    }
    LoadGameScene();
}

void SceneChanger::LoadGameScene() {
    GameBootstrap::SetStartMode(StartMode::LoadLevel);
    MenuInputFocus::Instance().SetTarget(nullptr);
    AudioManager::Instance().FadeOut(sounds::kMenuMusic);
    LevelSession::NewRandomSeed();
    LevelSession::SetPlayMode(PlayMode::Inspector);

    SaveManager& saves = SaveManager::Instance();
    // Set before the save, so that the stored profile already points at the tutorial.
    saves.GetProfile().SetLevel(level_ids::kTutorial);
    saves.Save(SaveMode::LocalOnly);
    IntroSceneBoot::SetIntroIndex(kOpeningIntro);
    Log::Info("New game, at level {}", saves.GetProfile().GetSelectedLevel());
    AudioManager::Instance().ReleaseAll();
    Scene::Load(scenes::kIntro);
}
