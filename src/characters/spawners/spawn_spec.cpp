/*
 * Carries settings between spawners, items and sprites. A spawner's settings are gathered into a
 * spec, with enum values stored by name, while an item spec goes the other way and is written onto
 * an item. Applying appearance settings to a target can change the settings themselves.
 */
#include "characters/spawners/spawn_spec.h"

#include "characters/items/level_item.h"
#include "characters/spawners/object_spawner.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

SpawnSpec SpecUtil::BuildSpawnSpec(const ObjectSpawner& spawner) {
    SpawnSpec spec;
    spec.passes = spawner.passes;
    spec.position = spawner.Object().Position();
    // Copies the pointer, so a later change to the spawner's list shows in the specs already
    // built.
    spec.prefabNames = spawner.prefabNames;
    spec.extents = spawner.extents;
    spec.spawnParam = spawner.spawnParam;
    spec.depth = spawner.depth;
    spec.label = spawner.label;
    spec.maxCount = spawner.maxCount;
    spec.spawnCount = spawner.spawnCount;
    spec.range = spawner.range;
    spec.worldLayer = spawner.worldLayer;
    spec.spawnAtStart = spawner.spawnAtStart;
    spec.mirrored = spawner.mirrored;
    SpriteSpecUtil::Copy(spawner.appearance, spec.appearance);
    spec.typeName = NameOf(spawner.typeId);
    spec.requiredActionName = NameOf(spawner.requiredAction);
    spec.grantedActionName = NameOf(spawner.grantedAction);
    return spec;
}

void SpecUtil::ApplyItemSpec(const ItemSpec& spec, LevelItem& item) {
    item.Object().SetPosition(spec.position);
    item.SetObjectName(spec.name);
    item.isBlocked = spec.blocked;
    item.isHeld = spec.held;
    item.isUsed = spec.used;
    item.SetSpec(spec);
}

void SpriteSpecUtil::Apply(const Ref<GameObject>& target, AppearanceData& settings) {
    // Returning here leaves a pending `setPosition` in place for a later target.
    if (!target || settings.kind == AppearanceKind::None) return;
    if (const Ref<Sprite> sprite = target->GetComponent<Sprite>()) {
        if (settings.kind == AppearanceKind::Clipped) sprite->SetClipRect(settings.clipRect);
        if (settings.kind == AppearanceKind::Tiled) {
            sprite->SetTiled(true);
            sprite->SetSize(settings.dimensions);
        }
        if (settings.kind == AppearanceKind::Sliced) {
            // The second and fourth values trade places: borders of 1, 2, 3, 4 are passed on as 1,
            // 4, 3, 2.
            const auto [left, bottom, right, top] = settings.borders;
            sprite->SetSlices({RoundToInt(left), RoundToInt(top), RoundToInt(right), RoundToInt(bottom)});
        }
        if (settings.kind == AppearanceKind::Tiled || settings.kind == AppearanceKind::Sliced)
            sprite->SetAnchor(settings.anchor);
        sprite->SetFlipX(settings.flipX);
        sprite->SetFlipY(settings.flipY);
    }
    // Outside the sprite test, so a target without a sprite is moved as well.
    if (std::exchange(settings.setPosition, false)) target->SetPosition(settings.position);
}

void SpriteSpecUtil::Copy(const AppearanceData& source, AppearanceData& destination) {
    // Set aside first, because the assignment overwrites every field.
    std::string name = destination.name;
    destination = source;
    destination.name = std::move(name);
}
