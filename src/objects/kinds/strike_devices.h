#pragma once

#include "objects/kinds/lethal_traps.h"

// Devices that refuse to strike unless somebody is in reach.

/// Strikes everyone in reach, the player too, and needs a long rest once it has had three victims.
class TiringStrikeDevice : public StrikingTrap {
protected:
    void InitDevice(const TextKey& title);
    virtual void Strike();
    virtual void StartRest() = 0;

    void OnStrikeDone() override;

    int lastReachCount = 0;

private:
    void OnStrikeEvent() final { Strike(); }
};

/// Visibly cools down before its rest, and warms up after it.
class CoolingStrikeDevice final : public TiringStrikeDevice {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Strike() override;
    /// Whatever another machine set going in mid-rest ends with the strike.
    void OnStrikeDone() override;
    void StartRest() override { CoolDown(); }
    void CoolDown();
    void WaitRest();
    void WarmUp();
    void BackToIdle();
};

class StrikeDevice final : public TiringStrikeDevice {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void StartRest() override;
    void Rest() { Rearm(); }
};

/// Has one try at making a victim vanish, and stays in the way whether it hit or missed.
class MissableStrikeDevice final : public StrikingTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Strike();
    void OnStrikeEvent() override { Strike(); }
    void OnStrikeDone() override;

    Ref<SpriteAnimator> usedAnimator;
};

/// Makes one victim vanish at once, with a splash that startles everyone near.
class SplashStrikeDevice final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Hit();
    void Miss();
    void AfterHit();
    void BackToIdle();

    int strikeRadius = 25;
    int restTicks = 1000;
    Ref<SpriteAnimator> activeAnimator;
    /// What it shows until its first victim, and from then on.
    Ref<GameObject> preHitChild;
    Ref<GameObject> postHitChild;
};
