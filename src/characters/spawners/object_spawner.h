#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/actions/action_kind.h"
#include "characters/spawners/spawn_spec.h"
#include "objects/base/object_type.h"
#include "platform/scene/component.h"

class UsableObject;

/// Makes usable objects of one type round its own position.
class ObjectSpawner final : public Component {
public:
    void Declare(Settings& settings) override;
    void Validate(const Node& where) override;

    /// `text` becomes each object's spawn text. A failed spawn leaves an empty entry.
    std::vector<Ref<UsableObject>> Spawn(std::string_view text = {});
    Ref<UsableObject> SpawnOne(std::string_view text);
    void ApplyAppearance(UsableObject& made);
    void DestroyObject();

    int passes = 1;
    /// Below the prefab folder "objects/". A pass makes one object per entry, but all of the entry `nameIndex`.
    /// The records of the objects made share it.
    std::shared_ptr<std::vector<std::string>> prefabNames = std::make_shared<std::vector<std::string>>();
    int nameIndex = 0;
    Vec2 extents{10, 10};
    int spawnParam = 0;
    /// For objects that are not sorted by their height.
    float depth = 0;
    std::string label = SpawnSpec::kDefaultLabel;
    /// Limits the spawns of all runs together, when above 0.
    int maxCount = 0;
    /// Whether the object is sorted by its height.
    bool worldLayer = false;
    bool spawnAtStart = true;
    bool mirrored = false;
    int spawnCount = 0;
    Vec2 range{-50, 50};
    ObjectType typeId{};
    ActionKind requiredAction{};
    ActionKind grantedAction{};
    AppearanceData appearance;

private:
    int spawnedCount = 0;
};
