#include "objects/tutorial/device_glyph.h"

#include "foundation/scheduler.h"
#include "input/prompts/control_scheme_manager.h"
#include "platform/assets/settings.h"
#include "platform/render/sprite_animator.h"

void DeviceGlyph::Declare(Settings& settings) {
    settings.Require("keyboard", keyboard);
    settings.Require("gamepad", gamepad);
}

void DeviceGlyph::Start() {
    // Ticked from outside, since a glyph that is hidden has no updates of its own to show itself again by.
    FollowDevice();
    Scheduler::AddTick({this, &DeviceGlyph::FollowDevice});
}

void DeviceGlyph::OnDestroy() {
    Scheduler::RemoveTick({this, &DeviceGlyph::FollowDevice});
}

void DeviceGlyph::FollowDevice() {
    const ControlSchemeManager& prompts = ControlSchemeManager::GetInstance();
    Object().SetActive(prompts.ShowsGlyphs());
    const bool onPad = prompts.GetScheme() == InputScheme::Gamepad;
    Object().GetComponent<SpriteAnimator>()->Play(NameOf(onPad ? gamepad : keyboard));
}
