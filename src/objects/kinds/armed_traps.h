#pragma once

#include "objects/base/usable_object.h"

/// A trap that lies in wait: once armed it looks round every few frames, and goes off for the first living character.
/// Whoever sets it off, its blast spares nobody.
class ArmedTrap : public UsableObject {
protected:
    enum class Ignores { Nobody, Player };

    /// Ends the kind's Init, once it has its stimulus.
    void InitTrap(const TextKey& title, const TextKey& popup);
    /// Warns, and arms after a delay in which the player can get clear.
    void StartCountdown();
    virtual void Arm();
    void Watch(Ignores ignored, const Callback& onFound);
    virtual void Fire() = 0;

    void PlayArmedSound() const { PlaySound(useSounds, {.loop = true}); }
    /// Ends the armed sound, the warning and the watch, and goes off at the emit point.
    void Detonate(Stimulus& stimulus);
    void ShowSpent();
};

/// Live from the start, and set off by the player as well.
class SelfArmingTrap final : public ArmedTrap {
public:
    void Init(GameObject& object) override;

private:
    void Arm() override;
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
    void Spent();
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
