#pragma once

#include "objects/base/usable_object.h"

class Spawner;
class SpriteEmitter;

// Machines that move, call or watch groups of characters, and harm nobody.

/// Lets out the characters of its own spawner, a little after its active clip.
class SpawnerTrigger final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Summon();
    void RunSpawner();

    Ref<SpriteEmitter> callEmitter;
    Ref<SpriteAnimator> activeAnimator;
    Ref<Spawner> spawner;
};

/// Carries everybody in the level's Conveyor room to the right.
class RoomConveyor final : public UsableObject {
public:
    void Init(GameObject& object) override;

private:
    static void Push();
};

/// For twenty seconds after it appears, it upsets whoever comes near.
class CrowdAttractor final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    static bool IsCandidate(const CharacterPtr& character);
    void Attract();
    void Finish();

    /// Looked up only.
    Ref<GameObject> markerChild;
};

/// Calls the astronomers to their meeting, once.
class NamedTreeSwitch final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;
};

/// Waits until three astronomers have gathered at its watch point.
class GatheringWatcher final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void CountGathering();

    Ref<GameObject> waitSign;
    Ref<GameObject> watchPoint;
};

/// Moves on whoever is in no room, and is never used up.
class RoomCommandSwitch final : public UsableObject {
public:
    void Use() override;
};
