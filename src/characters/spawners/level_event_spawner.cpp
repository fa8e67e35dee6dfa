/*
 * Holds the settings of one level event, passes them to LevelEventRegistry as a spawn request, and
 * can reset the records tied to it.
 */
#include "characters/spawners/level_event_spawner.h"

#include "objects/events/level_event_info.h"
#include "objects/events/level_event_registry.h"
#include "platform/assets/settings.h"

void LevelEventSpawner::Declare(Settings& settings) {
    settings.Require("eventName", eventName);
    settings.Require("eventType", eventType);
    settings.Add("categories", categories);
    settings.Add("records", records);
    settings.Add("depth", depth);
    settings.Add("eventValue", eventValue);
    settings.Add("eventFlag", eventFlag);
}

void LevelEventSpawner::Validate(const Node& where) {
    // The event name is relative to the events folder, so a name of "flood" is checked as the
    // prefab "events/flood".
    Service<ContentNames>().Check(NameKind::Prefab, Node::Scalar("events/" + eventName, where));
}

void LevelEventSpawner::SpawnEvent() {
    LevelEventRegistry::GetInstance().Spawn({
        .name = eventName,
        .type = eventType,
        .categories = categories,
        .routes = records,
        .spare = eventFlag,
        .depth = static_cast<float>(depth),
        .rotation = eventValue,
        .spawnPoint = Object(),
    });
}

void LevelEventSpawner::ClearRecords() {
    // The list is emptied before the first Reset, so a second call finds nothing to do and a later
    // SpawnEvent passes no routes. Null records are skipped.
    for (const Ref<SpawnRecordBehaviour>& record : std::exchange(records, {}))
        if (record) record->Reset();
}
