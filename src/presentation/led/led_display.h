#pragma once

#include "foundation/countdown_trigger.h"
#include "platform/scene/component.h"

class LedAnimation;

/// Runs a level's LED wall: one random item of the playlist after another, in random colours, with a gap between
/// them. There is one display, so its state is class-wide; the component starts it and gives it its ticks.
class LedDisplay final : public Component {
public:
    static constexpr int GapTicks = 200;

    /// Switches every cell off. While it is paused the chain of steps ends, and only Resume starts another.
    static void SetPaused(bool paused);
    /// Plays the item next, in its own colours.
    static void Queue(const LedAnimation& item);
    static void Pause(int ticks, bool blank);
    static void Resume();

private:
    void Start() override;
    void Update() override;

    static void PlayNext();
    static void PickRandom();
    static void Step();
    static void Schedule(int ticks, Callback action, Repeat repeat);
};
