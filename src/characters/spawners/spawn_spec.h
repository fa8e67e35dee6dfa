#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/appearance_data.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class GameObject;
class LevelItem;
class ObjectSpawner;
struct ItemSpec;

/// What a usable object remembers of the spawner that made it.
struct SpawnSpec {
    static constexpr const char* kDefaultLabel = "Object";

    int passes = 1;
    Vec3 position;
    /// The spawner's own list, shared.
    std::shared_ptr<std::vector<std::string>> prefabNames = std::make_shared<std::vector<std::string>>(1);
    Vec2 extents{10, 10};
    int spawnParam = 0;
    float depth = 0;
    std::string label = kDefaultLabel;
    int maxCount = 0;
    int spawnCount = 0;
    Vec2 range{-50, 50};
    bool worldLayer = false;
    bool spawnAtStart = true;
    bool mirrored = false;
    AppearanceData appearance;
    std::string typeName = "None";
    std::string requiredActionName = "None";
    std::string grantedActionName = "None";
};

class SpecUtil {
public:
    static SpawnSpec BuildSpawnSpec(const ObjectSpawner& spawner);
    static void ApplyItemSpec(const ItemSpec& spec, LevelItem& item);
};

class SpriteSpecUtil {
public:
    /// Shapes and flips the target's sprite. A position in the settings is used up by the first target.
    static void Apply(const Ref<GameObject>& target, AppearanceData& settings);
    /// Copies everything but the name.
    static void Copy(const AppearanceData& source, AppearanceData& destination);
};
