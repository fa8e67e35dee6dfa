#pragma once

#include <string>
#include <vector>

#include "characters/spawners/spawn_record_behaviour.h"
#include "objects/events/level_event_type.h"
#include "platform/scene/component.h"

/// Hands a level event, with its routes, to the level-event registry.
class LevelEventSpawner final : public Component {
public:
    void Declare(Settings& settings) override;
    void Validate(const Node& where) override;

    void SpawnEvent();
    void ClearRecords();

    /// Below the prefab folder "events/".
    std::string eventName;
    int depth = 0;
    /// Degrees that the event is turned by.
    int eventValue = 0;
    /// Carried along with the event, which does not read it.
    bool eventFlag = false;
    std::vector<Ref<SpawnRecordBehaviour>> records;
    LevelEventType eventType{};
    std::vector<int> categories;
};
