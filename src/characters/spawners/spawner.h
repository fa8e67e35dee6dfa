#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/character_fwd.h"
#include "characters/character_role.h"
#include "platform/behaviour/external_tree.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

/// A description of a spawner that tools may attach to it. Spawning does not read it.
struct SpawnTemplate {
    Vec3 position;
    int count = 1;
    Vec2 extents{10, 10};
    std::vector<std::string> prefabNames{""};
    bool keepRotation = true;
    std::string label = "Spawner";
    std::vector<int> tags;
    std::string treeName;
    std::string defaultTreeName;
    std::string note;
    bool spawnAtStart = true;
};

/// Makes characters of one role round its own position. Every run starts from the level's seed, so a restart that
/// keeps the seed places them as before.
class Spawner final : public Component {
public:
    void Declare(Settings& settings) override;
    void Validate(const Node& where) override;

    /// Preloads the bodies, once.
    void Init();
    CharacterList Spawn();
    /// Makes the pass's current entry; empty when it has no prefab.
    CharacterPtr SpawnOne();
    void SetName(std::string_view name);
    void SetTemplate(SpawnTemplate description) { spawnTemplate = std::move(description); }

    std::string spawnerName = "Spawner";
    /// How often a run goes through `prefabNames`.
    int passes = 1;
    /// Half the width and height of the area that characters appear in.
    Vec2 extents{10, 10};
    /// Below the prefab folder "characters/".
    std::vector<std::string> prefabNames;
    bool keepRotation = true;
    CharacterRole role = CharacterRole::Crowd;
    /// Limits the attempts of all runs together, when above 0.
    int maxCount = 0;
    /// When there are any, the role chooses the trees.
    std::vector<int> spawnTags;
    int spawnValue = 0;
    float depthOffset = 0;
    TreeRef tree;
    TreeRef defaultTree;
    bool spawnAtStart = true;
    SpawnTemplate spawnTemplate;

private:
    int passIndex = 0;
    int spawnedCount = 0;
    bool initialized = false;
};
