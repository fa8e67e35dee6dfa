/*
 * Runs groups of spawners as one. Members are gathered first and then run by kind, characters
 * before objects, and a zone goes on to its nested zones, which do the same with their own lists.
 * The members' own `spawnAtStart` is not looked at here.
 */
#include "characters/spawners/spawn_zone.h"

#include "characters/spawners/object_spawner.h"
#include "characters/spawners/spawner.h"
#include "platform/assets/settings.h"
#include "platform/core/random.h"
#include "session/level_session.h"

namespace {

template <class Member>
void Run(const std::vector<Ref<Member>>& members, SpawnMode mode) {
    if (mode == SpawnMode::All) {
        for (const Ref<Member>& member : members) member->Spawn();
    } else if (!members.empty()) {
        Random::Pick(members)->Spawn();
    }
}

template <class Member>
void AddIfLive(const GameObject& child, std::vector<Ref<Member>>& members) {
    if (const Ref<Member> member = child.GetComponent<Member>(); member && member->IsLive()) members.push_back(member);
}

}  // namespace

void SpawnContainer::Declare(Settings& settings) {
    settings.Add("mode", mode);
}

void SpawnContainer::SpawnMembers() {
    // Makes the random picks repeat for the same seed. Spawner::Spawn seeds again on each run,
    // while object spawners go on drawing from where the run before them stopped.
    Random::Seed(LevelSession::GetRandomSeed());
    Run(spawners, mode);
    Run(objectSpawners, mode);
}

void SpawnZone::Declare(Settings& settings) {
    SpawnContainer::Declare(settings);
    settings.Add("spawnAtStart", spawnAtStart);
}

void SpawnZone::Spawn() {
    if (!collected) Collect();
    SpawnMembers();
    Run(zones, mode);
}

void SpawnZone::Collect() {
    // A nested zone can be collected by its parent and by the registry, so the lists are emptied
    // first to avoid duplicates.
    ClearLists();
    for (const Ref<GameObject>& child : Object().Children()) {
        AddIfLive(*child, zones);
        AddIfLive(*child, objectSpawners);
        AddIfLive(*child, spawners);
    }
    for (const Ref<SpawnZone>& zone : zones) zone->Collect();
    collected = true;
}

// `collected` stays set, so Spawn finds no members after this until Collect is called again.
void SpawnZone::ClearLists() {
    spawners.clear();
    objectSpawners.clear();
    zones.clear();
}

void SpawnerGroup::Collect() {
    spawners = Object().GetComponentsInChildren<Spawner>();
    objectSpawners = Object().GetComponentsInChildren<ObjectSpawner>();
}

void SpawnerGroup::Release() {
    spawners.clear();
    objectSpawners.clear();
}

void SpawnerGroup::OnMessage(std::string_view message) {
    if (message == "Spawn") Spawn();
}
