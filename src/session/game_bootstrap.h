#pragma once

#include "session/scene_code.h"
#include "session/start_mode.h"

/// Brings the game's services up, in their order, when a scene starts.
class GameBootstrap {
public:
    static void StartMenu();
    /// For the stand-alone level scene.
    static void StartLevel();
    /// Builds and starts a level inside the running menu scene.
    static void LoadLevelFromMenu();
    static void PlayMenuMusic();

    /// The layout that the next LoadLevelFromMenu in this scene builds; Random leaves it to the profile.
    static void SetLevelCode(SceneCode code);
    static StartMode GetStartMode();
    static void SetStartMode(StartMode mode);
    /// Loads the menu scene at the end of the frame.
    static void LoadMenuScene(StartMode mode);
};
