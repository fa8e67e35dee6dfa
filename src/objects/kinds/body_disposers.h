#pragma once

#include "objects/base/usable_object.h"

/// A machine that takes whoever the player carries or stands beside, dead or alive, and leaves no wreck.
class BodyDisposer : public UsableObject {
protected:
    /// How long the victim lies in front of the machine.
    static constexpr int kVanishFrames = 20;

    Stimulus& InitDisposer(int radius, const TextKey& title, const TextKey& popup);
    /// False, with the machine re-armed, when there was nobody to take.
    bool TakeVictim();
    /// Whoever was taken last, if anybody.
    const CharacterPtr& Victim() const;
    void VanishVictim();
};

/// Takes any number of victims, with a rest after each. It never shows its idle child.
class RearmingBodyDisposer final : public BodyDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Vanish();
    void Ready();
};

/// What the disposers share that make a show of their one victim, in front of whoever is near.
class CaptureDisposer : public BodyDisposer {
public:
    void Init(GameObject& object) override;

protected:
    /// The victim cries out, the onlookers switch to that tree, and the capture follows.
    void BeginCapture(NpcTreeId onlookerTree, float onlookerDistance);
    void ShowCapture();
    virtual void Capture();
    void StartMotor() const;
    static void StopMotor();

    Ref<GameObject> focusAlternate;
    Ref<GameObject> markerChild;

private:
    void ShowSpent();

    Ref<GameObject> captureChild;
    Ref<SpriteAnimator> captureAnimator;
};

/// Runs, with its active child over its idle one, until it is fed.
class CapturingBodyDisposer final : public CaptureDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;
    void UseAlternateFocus() { focusChild = focusAlternate; }

private:
    void Ready();
    void Dispose();
};

/// Runs, with its active child in place of its idle one, until it is fed.
class TalkingBodyDisposer final : public CaptureDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;
    void UseAlternateFocus() { focusChild = focusAlternate; }

private:
    void Ready();
    void Dispose();
    void Capture() override;
};

/// Entertains its onlookers instead of scaring them, and advances an objective.
class ObjectiveBodyDisposer final : public CaptureDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Dispose();
};

/// Has the longest reach, and starts its show while the victim is still there.
class WideBodyDisposer final : public CaptureDisposer {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Dispose();
};
