#pragma once

#include <string>
#include <vector>

#include "platform/core/named_enum.h"
#include "platform/scene/component.h"

class SpriteAnimator;

/// Which lesson a ControlsHintPanel serves.
NAMED_ENUM(HintLesson, Moving = 0, Using = 1);

/// Writes the tutorial's hints in the words of the control scheme in use, and takes them down when the level is won.
class ControlsHintPanel final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Start() override { Setup(); }
    void Update() override { Tick(); }

    void Setup();
    void Tick();
    void BuildHints();
    void WriteLesson();
    void Blink();
    void CleanUp();

    HintLesson mode = HintLesson::Moving;
    Ref<GameObject> panel;
    Ref<SpriteAnimator> panelIcon;
    Ref<GameObject> lesson;
    int lastBlinkFrame = 0;
    std::string schemeName;
    std::vector<Ref<GameObject>> hintObjects;
    bool cleanedUp = false;
};
