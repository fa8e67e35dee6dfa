#pragma once

#include <vector>

#include "platform/assets/content_name.h"
#include "platform/scene/component.h"

class HudMenuButton;
class ScoreDigits;

/// Each names a button, a child of the pause menu.
NAMED_ENUM(PauseOption, Resume = 1, Restart = 2, Sound = 3, Quit = 10);

/// The pause menu of a level that runs in a scene of its own, where there is no PauseScreen.
/// It is open while its object is active.
class PauseMenu final : public Component {
public:
    static inline const PrefabName kPrefab{"overlays/pause_menu"};

    /// Whether the level's pause menu exists and is shown.
    static bool IsOpen();

    void Resume();
    void Restart();
    void ToggleSound();
    void Quit();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void BindScore();
    void Navigate();
    void Move(int direction);

    std::vector<Ref<HudMenuButton>> options;
    Ref<ScoreDigits> scoreDisplay;
    int selected = 0;
    bool stickReleased = true;
};
