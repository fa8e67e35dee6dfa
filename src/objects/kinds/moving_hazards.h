#pragma once

#include "objects/kinds/crushers.h"

class ObjectSpawner;

// Objects whose effect travels along the level.

/// After its active clip it shoots its `Mover` right across the level, killing all in the way but the player.
class PathSweeper final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void OnStartAnimationDone();
    void StartDrive();
    void KillAlongPath();

    Ref<SpriteAnimator> driveAnimator;
    Ref<GameObject> mover;
};

/// Rolls off to the right, crushing whom it meets and using each object that it touches.
class ChainRoller final : public MovingCrusher {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void RollOut();
    void Tumble();
    void RollAway();
    void Tilt(float degrees);

    Ref<GameObject> rollerChild;
    Ref<GameObject> extraChild;
};

/// Passes by after half a minute, there and back, dropping the objects of the spawner on its `DropPoint`.
class DropOffVehicle final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void DriveIn();
    void DriveOut();
    void Finish();
    void DropObjects();

    Ref<GameObject> dropPoint;
    Ref<ObjectSpawner> dropSpawner;
};
