#pragma once

#include <string_view>
#include <vector>

#include "platform/core/ref.h"

class LevelEventSpawner;
class ObjectSpawner;
class Spawner;
class SpawnZone;

/// The spawners under the level's spawner root: runs them when the level starts, or later by name.
class SpawnerRegistry {
public:
    static SpawnerRegistry& GetInstance();

    static void InitLevel();
    /// Objects first, then characters, zones and level events.
    static void SpawnAll();
    /// Runs every spawner whose object has that name. Zones and groups are not found by name.
    static void SpawnByName(std::string_view name);
    static void ClearLevel();

    static bool HasSpawners();

private:
    std::vector<Ref<Spawner>> spawners;
    std::vector<Ref<ObjectSpawner>> objectSpawners;
    std::vector<Ref<SpawnZone>> zones;
    std::vector<Ref<LevelEventSpawner>> eventSpawners;
};
