#pragma once

#include "objects/kinds/watching_trap.h"

class ParticleSystem;

/// A trap in the floor, which shows whether it is set or sprung.
class FloorTrap : public WatchingTrap {
protected:
    void InitFloorTrap(const TextKey& title);
    void ShowSet();
    /// False when the stimulus reached nobody; the trap then stays set.
    bool Spring(Stimulus& stimulus);
};

/// A floor trap that the player sets, and cannot set off.
class PlayerSetTrap : public FloorTrap {
public:
    void Use() override;

protected:
    void InitPlayerSet(const TextKey& title);

private:
    void Arm();

    virtual void Detonate() = 0;
};

/// Takes the first unit to come by, and is spent.
class ProximityTrap final : public PlayerSetTrap {
public:
    void Init(GameObject& object) override;

private:
    void Detonate() override;
};

/// Only goes off for a hidden or marked unit, and can be set again.
class HiddenTargetTrap final : public PlayerSetTrap {
public:
    void Init(GameObject& object) override;

private:
    void LookRound() override { ScanForHiddenLiving(); }
    void Detonate() override;
};

/// Set from the start, against the player too, who may set it again after each victim.
class RearmableMine final : public FloorTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Arm();
    void Detonate();

    std::shared_ptr<Stimulus> mineStimulus;
};

/// A creature, the idle child, that moves to the active child's place and then uses itself.
class Ambush : public WatchingTrap {
protected:
    void InitAmbush(float reach);
    void Arm(HintClip hint);
    void Bite();
    virtual void Attack() = 0;
    virtual void OnAttackDone() = 0;

    Ref<SpriteAnimator> creatureAnimator;
    Ref<ParticleSystem> creatureParticles;
};

/// Springs up at once, snaps at all comers for ten seconds, and closes.
class PopUpAmbush final : public Ambush {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void TurnRound();
    void Appear();
    void Attack() override;
    void OnAttackDone() override;
    void StopWatching();

    Ref<GameObject> hitChild;
};

/// Comes out after a long while, attacks once, and goes back.
class LurkerAmbush final : public Ambush {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Emerge();
    void Approach();
    void Attack() override;
    void OnAttackDone() override;
    void Retreat();

    Vec3 homePosition{};
};
