/*
 * Keeps the current level's spawners in one shared instance. InitLevel gathers them, SpawnAll and
 * SpawnByName run them, and ClearLevel empties the lists. Before InitLevel has run there is
 * nothing to find.
 */
#include "characters/spawners/spawner_registry.h"

#include "characters/spawners/level_event_spawner.h"
#include "characters/spawners/object_spawner.h"
#include "characters/spawners/spawn_zone.h"
#include "characters/spawners/spawner.h"
#include "platform/core/service.h"
#include "session/layout/layout_root.h"

SpawnerRegistry& SpawnerRegistry::GetInstance() {
    return Service<SpawnerRegistry>();
}

void SpawnerRegistry::InitLevel() {
    SpawnerRegistry& registry = GetInstance();
    // Emptied before the lookup, so a level without a spawner root does not keep the last level's
    // spawners.
    registry = {};
    const Ref<GameObject> root = FindInLayout(names::kLayoutSpawners);
    if (!root) return;
    registry.spawners = root->GetComponentsInChildren<Spawner>();
    registry.objectSpawners = root->GetComponentsInChildren<ObjectSpawner>();
    registry.eventSpawners = root->GetComponentsInChildren<LevelEventSpawner>();
    registry.zones = root->GetComponentsInChildren<SpawnZone>();
    for (const Ref<SpawnZone>& zone : registry.zones) zone->Collect();
}

void SpawnerRegistry::SpawnAll() {
    const SpawnerRegistry& registry = GetInstance();
    // Here the spawn text is the name of the spawner's object; runs by name pass no text.
    for (const Ref<ObjectSpawner>& spawner : registry.objectSpawners)
        if (spawner->spawnAtStart) spawner->Spawn(spawner->Object().Name());
    for (const Ref<Spawner>& spawner : registry.spawners)
        if (spawner->spawnAtStart) spawner->Spawn();
    // The lists above also hold spawners that lie below zones, so one with its own `spawnAtStart`
    // set can run there and again through its zone.
    for (const Ref<SpawnZone>& zone : registry.zones)
        if (zone->spawnAtStart) zone->Spawn();
    for (const Ref<LevelEventSpawner>& spawner : registry.eventSpawners) spawner->SpawnEvent();
}

void SpawnerRegistry::SpawnByName(std::string_view name) {
    const SpawnerRegistry& registry = GetInstance();
    // Empty references are skipped before the name is read.
    const auto isNamed = [name](const auto& spawner) { return spawner && spawner->Object().Name() == name; };
    for (const Ref<Spawner>& spawner : registry.spawners)
        if (isNamed(spawner)) spawner->Spawn();
    for (const Ref<ObjectSpawner>& spawner : registry.objectSpawners)
        if (isNamed(spawner)) spawner->Spawn();
    for (const Ref<LevelEventSpawner>& spawner : registry.eventSpawners)
        if (isNamed(spawner)) spawner->SpawnEvent();
}

void SpawnerRegistry::ClearLevel() {
    // Takes the lists out first, so the registry is already empty while objects are being
    // destroyed, and code that asks it then finds no spawners.
    const SpawnerRegistry level = std::exchange(GetInstance(), {});
    for (const Ref<ObjectSpawner>& spawner : level.objectSpawners)
        if (spawner) spawner->DestroyObject();
    for (const Ref<SpawnZone>& zone : level.zones)
        if (zone) zone->ClearLists();
    for (const Ref<LevelEventSpawner>& spawner : level.eventSpawners)
        if (spawner) spawner->ClearRecords();
}

// Zones and level events do not count: a level with one event spawner and nothing else gives
// false.
bool SpawnerRegistry::HasSpawners() {
    const SpawnerRegistry& registry = GetInstance();
    return !registry.spawners.empty() || !registry.objectSpawners.empty();
}
