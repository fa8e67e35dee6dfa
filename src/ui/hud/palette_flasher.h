#pragma once

#include "platform/scene/component.h"

class Sprite;

/// Scenery: now and then its child Group (with the sprites Left and Right) flashes in one of three colours, while its
/// child Blink goes on and off. All flashers share one list of timers, so a scene should have only one.
class PaletteFlasher final : public Component {
    void Start() override;
    void Update() override;

    static void Schedule(int ticks, Callback action);
    void ScheduleBlinkOn();
    void BlinkOn();
    void ScheduleBlinkOff();
    void BlinkOff();

    void Cycle();
    void PickColor();
    void ScheduleFlash();
    void FadeOutGroup();
    static void FadeIn(const Ref<GameObject>& object, int steps, int delay, Callback then);
    static void FadeOut(const Ref<GameObject>& object, int steps, int delay, Callback then);

    Ref<GameObject> group;
    std::array<Ref<Sprite>, 2> sprites;
    Ref<GameObject> blink;
};
