#pragma once

#include "objects/base/usable_object.h"

/// Starts up, then drives off the screen through everybody in its way, the player too. It pays nothing.
class CrusherVehicle final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void PlayIdle();
    void Depart();
    void StartEngine();
    void Drive();
    void SpeedUp();
    void Crush();

    Ref<SpriteAnimator> usedAnimator;
};

/// Once in a level, and late, its carrier crosses the screen and comes back, and a second mover comes the other way.
/// Both kill. More often than not their meeting knocks the carrier's rider off.
class PassingHazard final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Begin();

private:
    Coroutine Run();
    void MoveCarrier(Vec3 target);
    void MoveMover(Vec3 target);
    void FlipCarrier();
    void OnCarrierArrived() { carrierMoving = false; }
    void StopCarrier();
    void ReplayRiderClip();
    void KillChecks();
    void KillAt(Vec2 point) const;
    void CheckMeeting();
    void KnockOffRider();
    void RiderFallSecond();
    void FadeRider();

    Ref<GameObject> carrierChild;
    Ref<GameObject> riderChild;
    Ref<GameObject> moverChild;
    Ref<SpriteAnimator> carrierAnimator;
    Ref<SpriteAnimator> riderAnimator;
    Ref<GameObject> carrierKillPoint;
    Ref<GameObject> moverKillPoint;
    bool carrierMoving = false;
    bool meetingRolled = false;
};
