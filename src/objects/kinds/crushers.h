#pragma once

#include "objects/base/motion.h"
#include "objects/base/usable_object.h"

/// Something heavy that travels out of the level once, crushing whoever is in its way. It only knocks the player out.
class MovingCrusher : public UsableObject {
protected:
    void InitCrusher(const TextKey& title);
    void ShowMoving();
    void StartCrushScan();
    /// Stops crushing at the end.
    Tween& Slide(const Leg& leg);
    void StopCrushing() { ClearTimers(); }
    /// Half of its victims leave scrap, and the others nothing.
    void OnCrushKill(const CharacterPtr& victim) override;
    /// Sets off each machine whose control is under it, ready or not.
    void UseTouchedObjects();

    Ref<GameObject> trailChild;

private:
    /// A contact lasts several frames, and two rollers that touch would restart each other for ever.
    UsableObjectList touched;
};

/// Speeds off to the left, or to the right when it is mirrored.
class SlidingCrusher final : public MovingCrusher {
public:
    void Init(GameObject& object) override;
    void Use() override;
};

/// Speeds down the screen, and sets off the machines that it runs over.
class DroppingCrusher final : public MovingCrusher {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Drop();
    void UseObjectsBelow() { UseTouchedObjects(); }
    void FinishDrop();
    void OnCrushKill(const CharacterPtr& victim) override;

    Ref<SpriteAnimator> dropAnimator;
};

/// Plays its active clip, then trundles off to the left.
class WindUpCrusher final : public MovingCrusher {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void OnWindUpDone();
};

/// Gathers speed to the left.
class SweepCrusher final : public MovingCrusher {
public:
    void Init(GameObject& object) override;
    void Use() override;
};

/// From the event frame of its active clip until its time is up, kills whoever steps on it, the player too.
class TimedKillZone final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void OnZoneEvent(int /*number*/) { StartKilling(); }
    void StartKilling();
    void KillScan();
    void Finish();
};
