#include "input/prompts/control_scheme_manager.h"

#include "foundation/scheduler.h"
#include "input/player/player_input.h"
#include "input/touch/mobile_settings.h"
#include "platform/core/service.h"

ControlSchemeManager& ControlSchemeManager::GetInstance() {
    return Service<ControlSchemeManager>();
}

void ControlSchemeManager::Init() {
    scheme = InputScheme::Keyboard;
    UpdateScheme();
    // A touch screen follows the pad as well: one taken up there is worked like the desktop's, and its buttons are
    // what the prompts must name.
    Scheduler::AddTick({this, &ControlSchemeManager::Tick});
}

void ControlSchemeManager::Tick() {
    if (pace.Advance()) UpdateScheme();
}

void ControlSchemeManager::UpdateScheme() {
    SetScheme(PlayerInput::IsGamepadAttached() ? InputScheme::Gamepad : InputScheme::Keyboard);
}

void ControlSchemeManager::SetScheme(InputScheme wanted) {
    if (wanted != scheme) ApplyScheme(wanted);
}

void ControlSchemeManager::ApplyScheme(InputScheme wanted) {
    scheme = wanted;
}

bool ControlSchemeManager::ShowsGlyphs() const {
    return !MobileSettings::IsMobile() || scheme == InputScheme::Gamepad;
}

const IInputPrompts& ControlSchemeManager::Prompts() const {
    if (scheme == InputScheme::Gamepad) return gamepad;
    return keyboard;
}
