#pragma once

#include "objects/kinds/watching_trap.h"

/// Fidgets while it waits, and strikes at the event frame of its used clip.
class AnimatedDelayedTrap : public ArmedTrap {
public:
    void Init(GameObject& object) override;

protected:
    static constexpr int kStrikeRadius = 40;

private:
    void Fire() override;
    virtual void Strike(int /*number*/) { Emit(); }
    void PlayRandomIdle();

    Ref<SpriteAnimator> idleClipAnimator;
    int lastIdleClip = 0;
};

/// Sets itself, goes off for the player too, and pays nothing.
class AutoArmedAnimatedTrap final : public AnimatedDelayedTrap {
public:
    void Init(GameObject& object) override;

private:
    /// The own stimulus is never emitted, so the prefab's settings do not reach the strike.
    void Strike(int /*number*/) override { EmitSecond(*trapStimulus); }

    std::shared_ptr<Stimulus> trapStimulus;
};

class PlayerArmedAnimatedTrap final : public AnimatedDelayedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;
};

/// Takes whoever all but steps on it.
class SmallDelayedTrap final : public ArmedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire() override;
};

/// Loops its use sound until it blows up most of a room.
class LoudDelayedTrap final : public ArmedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire() override;
};

/// Hums until it knocks out everybody round its foot.
class DelayedKnockoutTrap final : public ArmedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire() override;
};

/// Leaves a lingering hazard at once, and only looks spent when somebody comes near.
class EffectLauncher final : public ArmedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Launch();
    void Fire() override { Finish(); }
    void Finish();
};
