/*
 * Merges partial flag updates into the one shared touch state and looks up the player for the
 * touch controls. Reset goes through Set for the flags and clears the stick separately, as the
 * move vector is not part of Changes.
 */
#include "input/touch/touch_input_state.h"

#include "characters/character.h"
#include "characters/character_registry.h"
#include "input/player/player_controller.h"
#include "input/touch/touch_camera.h"

void TouchInputState::Set(const Changes& changes) {
    TouchInputState& state = Get();
    // An unset optional keeps the current flag, while one holding false overwrites it: Set({.carry
    // = false}) changes carry alone.
    state.attack = changes.attack.value_or(state.attack);
    state.use = changes.use.value_or(state.use);
    state.interact = changes.interact.value_or(state.interact);
    state.itemAction = changes.itemAction.value_or(state.itemAction);
    state.carry = changes.carry.value_or(state.carry);
    state.modifier = changes.modifier.value_or(state.modifier);
}

void TouchInputState::Reset() {
    Set({.attack = false, .interact = false, .carry = false});
    SetMove({});
}

Vec2 TouchInputState::GetPlayerPosition() {
    const Ref<PlayerController> player = CharacterRegistry::GetPlayerComponent();
    return player ? Vec2(player->Object().Position()) : Vec2(kViewWidth / 2, kViewHeight / 2);
}

Vec2 TouchInputState::GetPlayerViewPosition() {
    return TouchCamera::WorldToViewNormalized(GetPlayerPosition());
}

void TouchInputState::SetPlayerFacing(bool left) {
    if (const CharacterPtr& player = CharacterRegistry::GetPlayer()) player->SetFacing(left);
}
