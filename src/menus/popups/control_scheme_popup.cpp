/*
 * Offers the touch control schemes, with the pad's as an extra last option while a pad is active,
 * and stores each choice by name. The device label shows only while the pad's scheme is selected.
 */
#include "menus/popups/control_scheme_popup.h"

#include "foundation/game_object_util.h"
#include "input/player/player_input.h"
#include "input/touch/control_scheme_prefs.h"
#include "platform/core/unicode.h"
#include "platform/input/input.h"

namespace {

const std::string& PadScheme() {
    return NameOf(ControlScheme::Gamepad);
}

}  // namespace

ControlSchemePopup::ControlSchemePopup(const Ref<GameObject>& root)
    : PopupList(root, Arrows::Wrap), deviceName(GameObjectUtil::FindChild(root, "Device")) {
    deviceName.SetColors(kWhiteInk, ColorOf(Ink::Navy));
    Start({NameOf(ControlScheme::TapToMove), NameOf(ControlScheme::VirtualStick)});
    DetectPad();
}

void ControlSchemePopup::Load() {
    Select(ControlSchemePrefs::GetSchemeName());
}

void ControlSchemePopup::DetectPad() {
    // The pad's scheme is only ever added at the end, so the last option tells whether it is on
    // offer. The list must not be empty here, which is why the constructor calls Start first.
    const bool offered = options.back() == PadScheme();
    if (PlayerInput::IsGamepadActive() && !offered) {
        options.push_back(PadScheme());
        Select(PadScheme());
        Apply();
        deviceName.SetText(unicode::ToUpper(Input::ActivePad().Name()));
    } else if (!PlayerInput::IsGamepadActive() && offered) {
        options.pop_back();
        // Losing the pad falls back on the first option, TapToMove, even if VirtualStick was in
        // use before.
        Select(options.front());
        Apply();
    }
    RefreshDeviceName();
    ShowCurrent();
}

void ControlSchemePopup::Apply() {
    ControlSchemePrefs::SetSchemeByName(GetSelectedOption());
    RefreshDeviceName();
}

void ControlSchemePopup::RefreshDeviceName() {
    for (TextLabel* label : {&deviceName.text, &deviceName.shadow})
        label->SetActive(GetSelectedOption() == PadScheme());
}
