#pragma once

#include "objects/base/usable_object.h"

// Props that change their look once.

/// Plays its `Reveal` child when used, and then takes away its `Cover`, which may have been in the way.
class CoveredProp : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

protected:
    virtual void OnRevealed();

    Ref<SpriteAnimator> revealAnimator;
    Ref<GameObject> hiddenChild;
};

/// Opened by the player. The crowd learns of the new way through.
class RevealProp final : public CoveredProp {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void OnRevealed() override;
};

/// Opened only by something that rolls into it.
class SilentRevealProp final : public CoveredProp {
public:
    void Init(GameObject& object) override;
};

/// Pays for the first wreck that lies near it.
class BodyDetector final : public UsableObject {
public:
    void Init(GameObject& object) override;

private:
    void Found();
};

/// Does nothing until another object uses it, and then only changes its look.
class InertProp : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;
};

/// An InertProp that also strikes up a tune.
class InertSoundProp final : public InertProp {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    Ref<GameObject> soundChild;
};
