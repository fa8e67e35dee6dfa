#include "objects/tutorial/device_glyph.h"

#include "input/prompts/control_scheme_manager.h"
#include "platform/assets/settings.h"
#include "platform/render/sprite_animator.h"

void DeviceGlyph::Declare(Settings& settings) {
    settings.Require("keyboard", keyboard);
    settings.Require("gamepad", gamepad);
}

void DeviceGlyph::Start() {
    Object().SetActive(ControlSchemeManager::GetInstance().ShowsGlyphs());
}

void DeviceGlyph::Update() {
    const bool onPad = ControlSchemeManager::GetInstance().GetScheme() == InputScheme::Gamepad;
    Object().GetComponent<SpriteAnimator>()->Play(NameOf(onPad ? gamepad : keyboard));
}
