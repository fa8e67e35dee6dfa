#pragma once

#include "objects/base/usable_object.h"

/// What the machines share that take the character the player carries, or else one beside the player, and are then
/// ready for the next.
class CarriedBodyDisposal : public UsableObject {
protected:
    /// Ends the kind's Init.
    Stimulus& InitDisposal(int radius, const TextKey& title, const TextKey& popup);
    /// The animator of the `Sequence` child, which is hidden until there is a victim.
    Ref<SpriteAnimator> FindSequence() const;
    /// False when nobody was there; the object is then re-armed.
    bool TakeVictim();
    void ScheduleDevour();
    void PlaySequence(const Ref<SpriteAnimator>& animator, Callback done);

private:
    /// The victim has just vanished.
    virtual void Devour() = 0;
    void VanishVictim();
};

/// Must be woken by a first use. From then on it stands open, and each use feeds it.
class SwallowTrap final : public CarriedBodyDisposal {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void ShowSet();
    void Spring();
    void Devour() override;
    void Reset();

    bool isSet = false;
    /// Once it has eaten, the used child takes over from the active one as its open look.
    bool firstCycle = true;
    Ref<SpriteAnimator> swallowAnimator;
    Ref<GameObject> setFocusChild;
    Ref<GameObject> laterFocusChild;
};

/// Disposes of its victim quietly. Its idle child's clip is the disposal, and rests on its first frame.
class BodyDisposal final : public CarriedBodyDisposal {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Dispose();
    void Devour() override;

    Ref<SpriteAnimator> disposalAnimator;
};

/// Its victim cries out, which upsets whoever is near.
class WatchedBodyDisposal final : public CarriedBodyDisposal {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Dispose();
    void Devour() override;
    void OnDisposed();

    Ref<SpriteAnimator> disposalAnimator;
};
