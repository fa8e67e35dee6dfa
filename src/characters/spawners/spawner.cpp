/*
 * Makes characters from a list of prefabs and sets them up for their role. Spawn preloads the
 * bodies, seeds the random numbers, works out the number of attempts and steps `passIndex` through
 * the list; SpawnOne reads that index and makes one character.
 */
#include "characters/spawners/spawner.h"

#include "characters/character.h"
#include "characters/character_registry.h"
#include "foundation/launch_options.h"
#include "npc/trees/tree_names.h"
#include "platform/assets/settings.h"
#include "platform/core/random.h"
#include "platform/render/sprite.h"
#include "session/level_session.h"

namespace {

const TreeName& TaggedTreeFor(CharacterRole role) {
    const bool visits =
        role == CharacterRole::Bystander || role == CharacterRole::Visitor || role == CharacterRole::Courier;
    return visits ? trees::kTaggedVisitor : trees::kTaggedCrowd;
}

}  // namespace

void Spawner::Declare(Settings& settings) {
    settings.Add("prefabNames", prefabNames);
    settings.Add("spawnerName", spawnerName);
    settings.Add("passes", passes);
    settings.Add("extents", extents);
    settings.Add("keepRotation", keepRotation);
    settings.Add("role", role);
    settings.Add("maxCount", maxCount);
    settings.Add("spawnTags", spawnTags);
    settings.Add("spawnValue", spawnValue);
    settings.Add("depthOffset", depthOffset);
    settings.Add("tree", tree);
    settings.Add("defaultTree", defaultTree);
    settings.Add("spawnAtStart", spawnAtStart);
}

void Spawner::Validate(const Node& where) {
    for (const std::string& name : prefabNames)
        Service<ContentNames>().Check(NameKind::Prefab, Node::Scalar("characters/" + name, where));
}

void Spawner::Init() {
    if (std::exchange(initialized, true)) return;
    for (const std::string& name : prefabNames) CharacterRegistry::PreloadPrefab(name);
}

CharacterList Spawner::Spawn() {
    // SpawnOne takes bodies from the cache and does not load them, so the preload has to come
    // first.
    Init();
    Random::Seed(LevelSession::GetRandomSeed());
    const int entries = static_cast<int>(prefabNames.size());
    const float factor = role == CharacterRole::Crowd ? Service<LaunchOptions>().crowdFactor : 1;
    // Two passes over 3 entries with a factor of 0.5 give 3 attempts, one per entry; a factor of
    // 1.5 gives 9, and the index wraps round. An empty list gives 0, so the modulo below does not
    // meet a zero divisor.
    const int attempts = RoundToInt(static_cast<float>(passes * entries) * factor);

    CharacterList made;
    for (int attempt = 0; attempt < attempts && (maxCount <= 0 || spawnedCount < maxCount); ++attempt, ++spawnedCount) {
        passIndex = attempt % entries;
        if (CharacterPtr character = SpawnOne()) made.push_back(std::move(character));
    }
    return made;
}

CharacterPtr Spawner::SpawnOne() {
    const auto& cache = CharacterRegistry::GetPrefabCache();
    const auto prefab = cache.find(prefabNames.at(passIndex));
    if (prefab == cache.end() || !prefab->second) return nullptr;
    // Overwrites the spawner's own trees, so they stay replaced even if the tags are emptied
    // later.
    if (!spawnTags.empty()) tree = defaultTree = LoadTree(TaggedTreeFor(role));

    // Drawn in two statements, since the evaluation order of function arguments is not fixed and a
    // swap would change the positions that a seed gives.
    const float x = Object().Position().x + Random::Range(-extents.x, extents.x);
    const float y = Object().Position().y + Random::Range(-extents.y, extents.y);
    CharacterPtr character = CharacterRegistry::SpawnCharacter(prefab->second, role, tree, defaultTree, x, y);
    if (!character) return nullptr;

    character->spawnTags = spawnTags;
    character->spawnValue = spawnValue;
    character->spawnCounterA = character->spawnCounterB = 0;
    character->spawner = Object();
    character->SetKeepRotation(keepRotation);
    // The number is the entry's index, not a running count, so characters from the same entry in
    // different passes get the same one.
    character->SetBodyName(character->body.bodyObject->Name() + std::to_string(passIndex));
    if (depthOffset != 0) {
        GameObject& sprite = character->GetSprite()->Object();
        sprite.SetLocalPosition(sprite.LocalPosition() + Vec3(0, 0, depthOffset));
    }
    return character;
}

// SpawnerRegistry::SpawnByName compares the object's name, so this also changes what the spawner
// is found by.
void Spawner::SetName(std::string_view name) {
    spawnerName = name;
    Object().SetName(name);
}
