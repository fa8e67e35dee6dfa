#pragma once

#include <vector>

#include "platform/core/named_enum.h"
#include "platform/scene/component.h"

class ObjectSpawner;
class Spawner;

/// Whether a container runs all its members, or one at random of each kind.
NAMED_ENUM(SpawnMode, All = 0, OneOfEach = 1);

/// What zones and groups share: the spawners below them, and how those are run.
class SpawnContainer : public Component {
public:
    void Declare(Settings& settings) override;

protected:
    /// Starts from the level's seed.
    void SpawnMembers();

    std::vector<Ref<Spawner>> spawners;
    std::vector<Ref<ObjectSpawner>> objectSpawners;
    SpawnMode mode = SpawnMode::All;
};

/// Runs the spawners and zones that are its direct children.
class SpawnZone final : public SpawnContainer {
public:
    void Declare(Settings& settings) override;

    void Spawn();
    void Collect();
    void ClearLists();

    bool spawnAtStart = false;

private:
    std::vector<Ref<SpawnZone>> zones;
    bool collected = false;
};

/// Runs the spawners anywhere below it, when it is sent the message "Spawn".
class SpawnerGroup final : public SpawnContainer {
public:
    void Spawn() { SpawnMembers(); }
    void Collect();
    void Release();

private:
    void Awake() override { Collect(); }
    void OnDestroy() override { Release(); }
    void OnMessage(std::string_view message) override;
};
