#pragma once

#include "platform/scene/component.h"

/// The clock of the timed levels. It must be active when the scene loads, and hides itself until it is started.
class CountdownClock final : public Component {
public:
    static Ref<CountdownClock> GetInstance();
    /// `onZero` runs once, when less than a second is left.
    static void Start(int minutes, int seconds, Callback onZero);
    static void StartSeconds(int seconds, Callback onZero);

    void ShowTime(float seconds);
    void SetTime(int minutes, int seconds);
    void SetMinutes(int minutes);
    void SetSeconds(int seconds);
    void SetColonVisible(bool visible);
    void ToggleColon();

private:
    using Component::Start;
    void Awake() override;
    void Update() override;

    Ref<GameObject> digits;
    Callback onZero;
    float secondsLeft = 0;
};
