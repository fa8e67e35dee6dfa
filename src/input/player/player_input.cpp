/*
 * Merges the keyboard, the pad and the touch controls into the answers the player's brain polls
 * for. Nothing is cached: each query reads the devices anew, and its pad part goes through
 * IsGamepadActive, which first brings the stored control scheme in line with the pad's presence.
 * The attack and item queries also look at the player character's animation, so a request keeps
 * reading as true until its clip ends.
 */
#include "input/player/player_input.h"

#include "characters/character.h"
#include "characters/character_registry.h"
#include "input/touch/control_scheme_prefs.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_input_state.h"
#include "platform/input/input.h"

namespace {

// Stored when a pad goes away; the scheme that was in use before the pad came is not brought back.
constexpr ControlScheme kSchemeWithoutPad = ControlScheme::VirtualStick;
constexpr CharacterAnimation kAttackClips[] = {CharacterAnimation::Swing, CharacterAnimation::SecondSwing,
                                               CharacterAnimation::CloseStrike};

bool PadHolds(PadControl control) {
    return PlayerInput::IsGamepadActive() && Input::ActivePad().IsPressed(control);
}

bool PadPressed(PadControl control) {
    return PlayerInput::IsGamepadActive() && Input::ActivePad().WasPressed(control);
}

Vec2 Stick() {
    return PlayerInput::IsGamepadActive() ? Input::ActivePad().LeftStick() : Vec2{};
}

// The first source that is not zero wins and nothing is added up: touch 0, stick -0.4 and keys 1
// give -0.4. Each axis is settled on its own, so one may come from touch while the other comes
// from the keys.
float MergeAxis(float touch, float stick, InputAxis keys) {
    if (touch != 0) return touch;
    return stick != 0 ? stick : Input::GetAxis(keys);
}

// False while no player is registered, so the queries can be asked before one exists.
bool PlayerPlays(CharacterAnimation animation) {
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    return player && player->IsPlaying(animation);
}

}  // namespace

bool PlayerInput::IsGamepadAttached() {
    return Input::ActivePad().IsAttached();
}

// With a pad attached, any other stored scheme is replaced. Without one, only a stored Gamepad
// scheme is, so a touch scheme already chosen is left alone.
void PlayerInput::RefreshDevice() {
    const bool attached = IsGamepadAttached();
    // Only a change is stored: this runs many times a frame, and storing writes a file.
    if (attached != (ControlSchemePrefs::GetScheme() == ControlScheme::Gamepad)) {
        ControlSchemePrefs::SetSchemeByName(NameOf(attached ? ControlScheme::Gamepad : kSchemeWithoutPad));
    }
}

bool PlayerInput::IsGamepadActive() {
    RefreshDevice();
    return IsGamepadAttached();
}

float PlayerInput::GetHorizontal() {
    return MergeAxis(TouchInputState::GetMove().x, Stick().x, InputAxis::Horizontal);
}

float PlayerInput::GetVertical() {
    return MergeAxis(TouchInputState::GetMove().y, Stick().y, InputAxis::Vertical);
}

bool PlayerInput::IsMoving() {
    return GetHorizontal() != 0 || GetVertical() != 0;
}

bool PlayerInput::IsInteractHeld() {
    return PadHolds(PadControl::Action1) || Input::GetKey(Key::Q) || TouchInputState::IsInteract();
}

bool PlayerInput::IsAttackPressed() {
    return PadPressed(PadControl::Action3) || Input::GetKeyDown(Key::E) || IsAttackClipPlaying() ||
           TouchInputState::IsAttack();
}

bool PlayerInput::IsModifierHeld() {
    return PadHolds(PadControl::RightTrigger) || Input::GetKey(Key::RightShift) || Input::GetKey(Key::LeftShift) ||
           TouchInputState::IsModifier();
}

bool PlayerInput::IsCarryHeld() {
    return PadPressed(PadControl::Action2) || Input::GetKey(Key::R) || TouchInputState::IsCarry();
}

bool PlayerInput::IsUsePressed() {
    return PadPressed(PadControl::Action4) || Input::GetKeyDown(Key::Space) || TouchInputState::IsUse();
}

bool PlayerInput::IsItemActionPressed() {
    return PadPressed(PadControl::RightBumper) || Input::GetKeyDown(Key::F) || IsItemClipPlaying() ||
           TouchInputState::IsItemAction();
}

bool PlayerInput::IsSpecialHeld() {
    // Leaves before the pad is asked, so on mobile a pad's left trigger does not count either.
    if (MobileSettings::IsMobile()) return false;
    return PadHolds(PadControl::LeftTrigger) || Input::GetKey(Key::RightCtrl) || Input::GetKey(Key::LeftCtrl);
}

bool PlayerInput::IsAttackClipPlaying() {
    return std::ranges::any_of(kAttackClips, PlayerPlays);
}

bool PlayerInput::IsItemClipPlaying() {
    return PlayerPlays(CharacterAnimation::UseItem);
}
