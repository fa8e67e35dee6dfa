/*
 * Places usable objects at random round the spawner's own position. Spawn decides how many
 * attempts a run makes and hands each to SpawnOne, which gets the object from the factory, dresses
 * it and gives it a spec of this spawner. The number of attempts carries over from run to run.
 */
#include "characters/spawners/object_spawner.h"

#include "foundation/scenery/depth_anchor.h"
#include "objects/base/usable_object.h"
#include "objects/base/usable_object_factory.h"
#include "platform/assets/settings.h"
#include "platform/core/random.h"

void ObjectSpawner::Declare(Settings& settings) {
    settings.Add("prefabNames", *prefabNames);
    settings.Add("nameIndex", nameIndex);
    settings.Require("typeId", typeId);
    settings.Add("passes", passes);
    settings.Add("extents", extents);
    settings.Add("spawnParam", spawnParam);
    settings.Add("depth", depth);
    settings.Add("label", label);
    settings.Add("maxCount", maxCount);
    settings.Add("worldLayer", worldLayer);
    settings.Add("spawnAtStart", spawnAtStart);
    settings.Add("mirrored", mirrored);
    settings.Add("spawnCount", spawnCount);
    settings.Add("range", range);
    settings.Add("requiredAction", requiredAction);
    settings.Add("grantedAction", grantedAction);
    settings.Add("appearance", appearance);
}

// An empty list passes, since Spawn then makes nothing. Otherwise the index must be in range,
// because SpawnOne looks it up with `at`, which throws.
void ObjectSpawner::Validate(const Node& where) {
    const std::vector<std::string>& names = *prefabNames;
    if (names.empty()) return;
    if (nameIndex < 0 || nameIndex >= std::ssize(names)) where.Fail("'nameIndex' is not one of 'prefabNames'");
    Service<ContentNames>().Check(NameKind::Prefab, Node::Scalar("objects/" + names[nameIndex], where));
}

// Failed spawns count too, towards the run and towards `maxCount`. With `passes` 2 and three names
// a run makes 6 attempts; with `maxCount` 8 the second run stops after 2.
std::vector<Ref<UsableObject>> ObjectSpawner::Spawn(std::string_view text) {
    std::vector<Ref<UsableObject>> made;
    for (; std::ssize(made) < passes * std::ssize(*prefabNames) && (maxCount <= 0 || spawnedCount < maxCount);
         ++spawnedCount)
        made.push_back(SpawnOne(text));
    return made;
}

Ref<UsableObject> ObjectSpawner::SpawnOne(std::string_view text) {
    const Ref<DepthAnchor> anchor = Object().GetComponent<DepthAnchor>();
    // The braces fix the order of the draws, x before y. `extents` are half sizes: 10 gives -10 to
    // 10.
    const Vec2 offset{Random::Range(-extents.x, extents.x), Random::Range(-extents.y, extents.y)};
    Ref<UsableObject> made = UsableObjectFactory::GetInstance().Spawn({
        .prefabName = prefabNames->at(nameIndex),
        .type = typeId,
        .requiredAction = requiredAction,
        .grantedAction = grantedAction,
        .layer = worldLayer ? ObjectLayer::HeightSorted : ObjectLayer::FixedDepth,
        .depthAnchor = anchor,
        .text = std::string(text),
        .position = Vec2(Object().Position()) + offset,
        .fixedDepth = depth,
    });
    if (!made) return nullptr;

    if (UsableObjectFactory::IsPairedType(made->typeId)) {
        ApplyAppearance(*made);
    } else if (mirrored) {
        made->MirrorHorizontally();
    }
    // Comes after the appearance is applied, because that can clear `setPosition` in the spawner's
    // own settings, and the spec copies them as they are now.
    made->SetSpawnSpec(SpecUtil::BuildSpawnSpec(*this));
    if (!anchor && spawnCount != 0) made->SetSpawnCount(spawnCount, depth);
    return made;
}

void ObjectSpawner::ApplyAppearance(UsableObject& made) {
    SpriteSpecUtil::Apply(made.levelObject, appearance);
}

void ObjectSpawner::DestroyObject() {
    Object().Destroy();
}
