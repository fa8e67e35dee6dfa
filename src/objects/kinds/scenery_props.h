#pragma once

#include "objects/base/usable_object.h"

class UsableObjectSettings;

// Objects that are only there to be looked at.

/// Swings its idle child through a right angle and back for ever, by turns slowly and quickly. The child `Tip` of
/// that stays upright, and widens the further it is from plumb, as a lamp's pool of light does.
class SwingingProp : public UsableObject {
public:
    void Init(GameObject& object) override;

protected:
    SwingingProp(float firstAngle, int swingsAtOneSpeed) : swingAngle(firstAngle), swingsPerSpeed(swingsAtOneSpeed) {}

private:
    static constexpr float kSlowSeconds = 3;
    static constexpr float kQuickSeconds = 1;

    void Swing();
    void Stretch();

    float swingAngle;
    int swingsPerSpeed;
    bool swingBack = false;
    int swingCount = 0;
    float swingDuration = kSlowSeconds;
    Ref<GameObject> innerChild;
};

/// Starts clockwise.
class PendulumProp final : public SwingingProp {
public:
    PendulumProp();
};

/// Starts anticlockwise, and keeps each speed for longer.
class CounterPendulumProp final : public SwingingProp {
public:
    CounterPendulumProp();
};

/// Stands there.
class StaticProp final : public UsableObject {
public:
    void Init(GameObject& object) override;
};

/// Replays its idle clip at random times, within the `interval` of its prefab's settings.
class AmbientAnimatedProp final : public UsableObject {
public:
    void Init(GameObject& object) override;

private:
    int RollInterval() const;
    void Replay();

    Ref<SpriteAnimator> propAnimator;
    Ref<UsableObjectSettings> settings;
};

/// Fades in, stays a while, fades out and is gone.
class FadingTemporaryProp final : public UsableObject {
public:
    void Init(GameObject& object) override;

private:
    void FadeAway();
    void RemoveSelf();
};

/// Glides off to the left, and sooner or later comes by again.
class DriftingBackdrop final : public UsableObject {
public:
    void Init(GameObject& object) override;

private:
    void Jump();
    void Glide();
};
