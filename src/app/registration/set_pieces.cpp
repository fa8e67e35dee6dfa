/*
 * Adds component types whose headers lie in the folders of several areas: characters, objects,
 * presentation and session.
 */
#include "app/registration/registration.h"
#include "characters/rooms/room_cover.h"
#include "objects/kinds/flag_alpha_sprite.h"
#include "objects/kinds/outcome_props.h"
#include "platform/scene/component_registry.h"
#include "presentation/led/led_display.h"
#include "session/level_ending.h"

void RegisterSetPieces(ComponentRegistry& components) {
    components.Add<LevelEnding, OutcomePropA, OutcomePropB, RoomCover, LedDisplay, FlagAlphaSprite>();
}
