#pragma once

#include "platform/scene/component.h"

/// Calls an action each time that `threshold` further calls have gone by: with 3, on calls 4, 7, 10 and so on.
class CallCountTrigger final : public Component {
public:
    void Count();

    void SetAction(Callback callback) { action = std::move(callback); }
    const Callback& GetAction() const { return action; }
    void SetThreshold(int calls) { threshold = calls; }
    int GetThreshold() const { return threshold; }

private:
    int count = 0;
    Callback action;
    int threshold = 0;
};

/// Calls an action every so many frames, from the scheduler's secondary list.
class FrameIntervalTimer : public Tracked {
public:
    enum class Unit { Frames, Seconds };

    FrameIntervalTimer(Callback action, float interval, Unit unit);

    void Start();
    void Stop();
    void Fire() const { action(); }
    void Reset() { count = 0; }
    void DropAction() { action = nullptr; }

private:
    void Tick();

    Callback action;
    int frames;
    int count = 0;
};
