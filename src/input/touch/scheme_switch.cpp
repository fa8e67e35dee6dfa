/*
 * Chooses which object to show afresh on every update, so a scheme changed during play needs no
 * notification. Off mobile the stored scheme is ignored and Gamepad is assumed, which shows the
 * buttons.
 */
#include "input/touch/scheme_switch.h"

#include "foundation/game_object_util.h"
#include "input/touch/mobile_settings.h"
#include "platform/assets/settings.h"

void SchemeSwitch::Declare(Settings& settings) {
    settings.Add("buttons", buttons);
    settings.Add("stick", stick);
    settings.Add("tap", tap);
}

void SchemeSwitch::Update() {
    const ControlScheme scheme =
        MobileSettings::IsMobile() ? MobileSettings::GetControlScheme() : ControlScheme::Gamepad;
    GameObjectUtil::SetActive(buttons, scheme == ControlScheme::Gamepad);
    GameObjectUtil::SetActive(stick, scheme == ControlScheme::VirtualStick);
    GameObjectUtil::SetActive(tap, scheme == ControlScheme::TapToMove);
}
