#pragma once

/// The menus' way into a new game.
class SceneChanger {
public:
    static SceneChanger& GetInstance();

    /// Asks first when there is progress to lose.
    static void RequestNewGame();
    /// Keeps the old save file under a backup name.
    static void StartNewGame();
    /// Goes through the first intro to the tutorial.
    static void LoadGameScene();
};
