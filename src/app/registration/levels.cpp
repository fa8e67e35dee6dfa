/*
 * Adds the component types that make up a level's items, rooms, spawners and tutorial signs, then
 * installs the level layouts. The scene that runs a level is registered by RegisterSession, and
 * LevelEnding by RegisterSetPieces.
 */
#include "app/registration/registration.h"
#include "characters/items/item_placement.h"
#include "characters/items/level_item.h"
#include "characters/rooms/room_part.h"
#include "characters/spawners/level_event_spawner.h"
#include "characters/spawners/object_spawner.h"
#include "characters/spawners/spawn_zone.h"
#include "characters/spawners/spawner.h"
#include "objects/tutorial/controls_hint_panel.h"
#include "objects/tutorial/device_glyph.h"
#include "objects/tutorial/guide_arrow.h"
#include "platform/scene/component_registry.h"
#include "session/layout/level_layouts.h"

void RegisterLevels(ComponentRegistry& components) {
    components.Add<LevelItem, ItemPlacement, RoomPart, RoomMarker>();
    components.Add<Spawner, ObjectSpawner, LevelEventSpawner, SpawnRecordBehaviour, SpawnZone, SpawnerGroup>();
    components.Add<ControlsHintPanel, DeviceGlyph, GuideArrow>();
    LevelLayouts::Install();
}
