#pragma once

#include "objects/base/usable_object.h"
#include "platform/tween/tween.h"

/// Something heavy that travels out of the level once, crushing whoever is in its way. It only knocks the player out.
class MovingCrusher : public UsableObject {
protected:
    void InitCrusher(const TextKey& title);
    void ShowMoving();
    void StartCrushScan();
    /// Moves by that offset, and stops crushing at the end.
    Tween& Slide(Vec3 offset, float seconds, Ease ease);
    void StopCrushing() { ClearTimers(); }
    /// Half of its victims leave scrap, and the others nothing.
    void OnCrushKill(const CharacterPtr& victim) override;
    virtual void LeaveScrap(Character& victim);

    Ref<GameObject> trailChild;
};

/// Speeds off to the left, or to the right when it is mirrored.
class SlidingCrusher final : public MovingCrusher {
public:
    void Init(GameObject& object) override;
    void Use() override;
};

/// Speeds down the screen, and sets off each machine whose control it runs over, ready or not.
class DroppingCrusher final : public MovingCrusher {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Drop();
    void UseObjectsBelow();
    void KeepDepth();
    void FinishDrop();
    void LeaveScrap(Character& victim) override;

    Ref<SpriteAnimator> dropAnimator;
    /// A contact lasts several frames, and is one use.
    UsableObjectList objectsUsed;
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
