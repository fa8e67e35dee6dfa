#pragma once

#include "objects/kinds/watching_trap.h"

/// Live from the start, and set off by the player as well.
class SelfArmingTrap final : public ArmedTrap {
public:
    void Init(GameObject& object) override;

private:
    void Fire() override;

    /// The score listens to the own stimulus instead, so its victims earn the player nothing.
    std::shared_ptr<Stimulus> trapStimulus;
    ActionQueue startQueue;
};

class DelayedArmTrap final : public ArmedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire() override;
};

/// Looks no different while it is armed, and burns on for a while after its small blast.
class NarrowDelayedArmTrap final : public ArmedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire() override;
    void Spent() { Spend(); }
};

/// Arms in silence, and reaches furthest.
class WideDelayedArmTrap final : public ArmedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire() override;
};

/// Is armed at once, and makes one victim vanish from its own position.
class ArmOnUseTrap final : public ArmedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire() override;
};

/// Takes one victim when used. After a rest its watch does not fire it, but makes it usable again.
class CooldownTrap final : public ArmedTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire() override;
    void Arm() override;
    void Ready();
};
