/*
 * Keeps the current scheme in one service object, converts it to and from its name, and writes
 * that name to the key-value store. Both setting and loading end by handing the scheme to
 * MobileSettings, which holds a copy of its own, so a new way to change the scheme has to update
 * both.
 */
#include "input/touch/control_scheme_prefs.h"

#include "input/player/player_input.h"
#include "input/touch/mobile_settings.h"
#include "platform/core/service.h"
#include "platform/services/key_value_store.h"

namespace {

const std::string kSchemeKey = "ControlScheme";

struct StoredScheme {
    ControlScheme value = ControlScheme::TapToMove;
};

ControlScheme& Stored() {
    return Service<StoredScheme>().value;
}

}  // namespace

ControlScheme ControlSchemePrefs::GetScheme() {
    return Stored();
}

const std::string& ControlSchemePrefs::GetSchemeName() {
    return SchemeToName(Stored());
}

const std::string& ControlSchemePrefs::SchemeToName(ControlScheme scheme) {
    return NameOf(scheme);
}

ControlScheme ControlSchemePrefs::ParseScheme(std::string_view name) {
    return EnumFromName<ControlScheme>(name).value_or(ControlScheme::Gamepad);
}

void ControlSchemePrefs::SetSchemeByName(std::string_view name) {
    Stored() = ParseScheme(name);
    MobileSettings::SetControlScheme(Stored());
    Save();
}

void ControlSchemePrefs::Save() {
    KeyValueStore& store = Service<KeyValueStore>();
    store.SetString(kSchemeKey, GetSchemeName());
    store.Save();
}

void ControlSchemePrefs::Load() {
    const ControlScheme saved = ParseScheme(Service<KeyValueStore>().GetString(kSchemeKey));
    // ParseScheme gives Gamepad for an unknown name, so with no pad attached that result becomes
    // VirtualStick, while a stored "TapToMove" stays as it is. Nothing is written back here.
    Stored() = PlayerInput::IsGamepadAttached()  ? ControlScheme::Gamepad
               : saved == ControlScheme::Gamepad ? ControlScheme::VirtualStick
                                                 : saved;
    MobileSettings::SetControlScheme(Stored());
}
