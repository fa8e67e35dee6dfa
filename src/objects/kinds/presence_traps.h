#pragma once

#include "objects/base/usable_object.h"

class ParticleSystem;

/// What the traps share that lie in wait, and swallow one victim when their scan finds somebody.
class PresenceTrap : public UsableObject {
protected:
    void InitPresence(float reach);
    /// Starts the scan, which calls `fire` once each time that it finds somebody.
    void Watch(const Callback& fire, const Callback& scan);
    void WatchForLiving(const Callback& fire);
    /// Only the scan overlooks the player: the stimulus does not.
    void OverlookPlayer();
    void StandDown();
};

/// A trap in the floor, which shows whether it is set or sprung.
class FloorTrap : public PresenceTrap {
protected:
    void InitFloorTrap(const TextKey& title);
    void ShowSet();
    /// False when the stimulus reached nobody; the trap then stays set.
    bool Spring(Stimulus& stimulus);
    void PlayPop() const;
};

/// A floor trap that the player sets, and cannot set off.
class PlayerSetTrap : public FloorTrap {
public:
    void Use() override;

protected:
    void InitPlayerSet(const TextKey& title);

private:
    void Arm();
    virtual void Scan() = 0;
    virtual void Detonate() = 0;
};

/// Takes the first unit to come by, and is spent.
class ProximityTrap final : public PlayerSetTrap {
public:
    void Init(GameObject& object) override;

private:
    void Scan() override { ScanForLiving(); }
    void Detonate() override;
};

/// Only goes off for a hidden or marked unit, and can be set again.
class HiddenTargetTrap final : public PlayerSetTrap {
public:
    void Init(GameObject& object) override;

private:
    void Scan() override { ScanForHiddenLiving(); }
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
class Ambush : public PresenceTrap {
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
