#pragma once

#include "objects/base/usable_object.h"

/// A trap that is set, waits a while, and then goes off for the first living character who comes near. The player
/// who set it does not set it off, but is not spared by it either: the wait is the time to leave.
class DelayedTrap : public UsableObject {
protected:
    void InitTrap(float watchRadius, const TextKey& title);
    /// Shows the warning until it has gone off.
    void ArmAfter(int frames, HintClip warning = HintClip::Armed);
    virtual void Fire() = 0;
    /// Stops watching.
    void ShowSpent();

    bool overlooksPlayer = true;

private:
    void Arm();
};

/// Fidgets while it waits, and strikes at the event frame of its used clip.
class AnimatedDelayedTrap : public DelayedTrap {
public:
    void Init(GameObject& object) override;

private:
    void Fire() override;
    void PlayRandomIdle();

    Ref<SpriteAnimator> idleClipAnimator;
    int lastIdleClip = 0;
};

/// Sets itself, goes off for the player too, and pays nothing.
class AutoArmedAnimatedTrap final : public AnimatedDelayedTrap {
public:
    void Init(GameObject& object) override;
};

class PlayerArmedAnimatedTrap final : public AnimatedDelayedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;
};

/// Takes whoever all but steps on it.
class SmallDelayedTrap final : public DelayedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire() override;
};

/// Loops its use sound until it blows up most of a room.
class LoudDelayedTrap final : public DelayedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire() override;
};

/// Hums until it knocks out everybody round its foot.
class DelayedKnockoutTrap final : public DelayedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire() override;
};

/// Leaves a lingering hazard at once, and only looks spent when somebody comes near.
class EffectLauncher final : public DelayedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Launch();
    void Fire() override;
};
