#pragma once

#include <string>
#include <vector>

#include "objects/events/level_event_type.h"
#include "platform/core/ref.h"

class GameObject;
class SpawnRecordBehaviour;

/// What a level says about one of its events.
struct LevelEventInfo {
    /// The prefab, without the `events/` in front.
    std::string name;
    LevelEventType type{};
    /// The numbers by which it can be started and sent away.
    std::vector<int> categories{};
    std::vector<Ref<SpawnRecordBehaviour>> routes{};
    /// The one of `routes` that the present run follows.
    Ref<SpawnRecordBehaviour> route{};
    /// Copied from the spawn point; nothing reads it.
    int spare = 0;
    /// How far in front of the level it is drawn, unless its prefab sorts it by height.
    float depth = 0;
    /// In degrees.
    int rotation = 0;
    Ref<GameObject> spawnPoint{};
};
