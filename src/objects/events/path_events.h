#pragma once

#include "objects/events/level_event_object.h"

class SpriteAnimator;

/// Flies tilted to the start point, levels out and lands on the route's first path point; it leaves the same way.
/// Its own sprite has a clip for whom it brings: `bearers`, `visitors` or `others`.
class TiltPathEvent final : public LevelEventObject {
public:
    void Init(GameObject& root) override;
    void Begin() override;
    void Leave() override;

private:
    void Land();
    void FlyOff();
    void OnGone();
    void Tilt(float degrees, float seconds);

    Ref<SpriteAnimator> animator;
};

/// Comes out of the ground where it stands, with its own sprite's clips `arrive` and `leave`. A clip that it lacks
/// takes no time.
class ClipEvent final : public LevelEventObject {
public:
    void Init(GameObject& root) override;
    void Begin() override;
    void Leave() override;

private:
    void PlayThen(std::string_view clip, const Callback& next);
    void OnOpened();
    void OnClosed();

    Ref<SpriteAnimator> animator;
};
