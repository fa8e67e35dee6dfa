#pragma once

#include "objects/kinds/body_disposer.h"

// Disposers that are ready for the next victim once their animation is over.

/// Must be woken by a first use. From then on it stands open, and each use feeds it.
class SwallowTrap final : public BodyDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void ShowSet();
    void Spring();
    void Devour();
    void Reset();

    bool isSet = false;
    /// Once it has eaten, the used child takes over from the active one as its open look.
    bool firstCycle = true;

    Ref<GameObject> setFocusChild;
    Ref<GameObject> laterFocusChild;
};

/// Disposes of its victim quietly. Its idle child's clip is the disposal, and rests on its first frame.
class BodyDisposal final : public BodyDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Dispose();
    void Devour();

    Ref<SpriteAnimator> disposalAnimator;
};

/// Its victim cries out, which upsets whoever is near.
class WatchedBodyDisposal final : public BodyDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Dispose();
    void Devour();
    void OnDisposed();
};
