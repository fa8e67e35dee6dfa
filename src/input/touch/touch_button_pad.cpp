/*
 * Connects the touch HUD's buttons to the shared input state and drives the virtual stick. At
 * Start the pad looks up the PadButtons below its object and adds handlers to them by their
 * declared function; from then on presses and releases arrive as calls to the handlers. Most of
 * these write a request into TouchInputState, while pausing, recording and a request to use go
 * into TouchHudState. The stick is polled instead: a press notes where the drag began, and Update
 * turns the finger's distance from there into a move direction until the release.
 */
#include "input/touch/touch_button_pad.h"

#include "input/touch/camera_zoom.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_camera.h"
#include "input/touch/touch_controls.h"
#include "input/touch/touch_hud.h"
#include "input/touch/touch_input_state.h"
#include "integrations/recording/recording_manager.h"
#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"

namespace {

// The finger's distance from the start of the drag that counts as a full push: 30 gives a
// deflection of 0.4, and 75 or more gives 1.
constexpr float kFullDeflection = 75;
/// How far the knob goes at full deflection: 0.15 of half the screen's height.
constexpr float kKnobTravel = 0.15F * kViewHeight / 2;
// Share of the remaining way that the knob covers per second of frame time: at 60 frames a second,
// 12 / 60 = 0.2 of it in a frame.
constexpr float kKnobEasePerSecond = 12;

void MoveKnob(Vec2 point) {
    if (const Ref<GameObject>& knob = TouchHudState::Get().stickKnob) knob->SetPosition({point, 0});
}

Vec2 KnobPosition() {
    return TouchHudState::Get().stickKnob->Position();
}

}  // namespace

void PadButton::Declare(Settings& settings) {
    settings.Add("function", function);
    Button::Declare(settings);
}

void TouchButtonPad::Start() {
    for (const Ref<PadButton>& button :
         Object().GetComponentsInChildren<PadButton>(GameObject::Search::IncludeInactive)) {
        Bind(*button);
    }
}

void TouchButtonPad::Bind(PadButton& button) {
    using Pad = TouchButtonPad;
    const auto held = [&](Handler press, Handler release) {
        button.onPress.Add({this, press});
        button.onRelease.Add({this, release});
    };
    switch (button.function) {
        case PadFunction::Stick: return held(&Pad::OnStickPressed, &Pad::OnStickReleased);
        case PadFunction::Attack: return held(&Pad::OnAttackPressed, &Pad::OnAttackReleased);
        case PadFunction::Use: return held(&Pad::OnUsePressed, &Pad::OnUseReleased);
        case PadFunction::Carry: return held(&Pad::OnCarryPressed, &Pad::OnCarryReleased);
        case PadFunction::Interact: return held(&Pad::OnInteractPressed, &Pad::OnInteractReleased);
        case PadFunction::Item: return held(&Pad::OnItemPressed, &Pad::OnItemReleased);
        case PadFunction::Run: return held(&Pad::OnModifierPressed, &Pad::OnModifierReleased);
        // From here on the press alone counts: these raise a request or flip a switch, so a
        // release has nothing to take back.
        case PadFunction::UseOnce: return button.onPress.Add({this, &Pad::OnUseTapped});
        case PadFunction::Pause: return button.onPress.Add({this, &Pad::OnPausePressed});
        case PadFunction::Record: return button.onPress.Add({this, &Pad::OnRecordPressed});
    }
}

void TouchButtonPad::Update() {
    // Worked out anew on every update, so the flag drops by itself once no finger is on a widget.
    // TouchControls ignores touches while it is set, which keeps a press on a button from also
    // being a tap on the level.
    TouchHud::SetTouchOverUi(std::ranges::any_of(
        Input::Touches(), [](const Touch& touch) { return PointerTarget::IsUnder(touch.fingerId); }));
    UpdateStick();
}

void TouchButtonPad::OnUsePressed() {
    TapToMove::Recenter();
    TouchInputState::Set({.use = true});
    TouchHudState::Get().useRequested = true;
}

void TouchButtonPad::OnUseReleased() {
    TouchInputState::Set({.use = false});
}

void TouchButtonPad::OnUseTapped() {
    TouchInputState::Set({.use = false});
    TouchHudState::Get().useRequested = true;
}

void TouchButtonPad::OnItemPressed() {
    // A second press before the release is ignored, so one hold raises the request once.
    if (std::exchange(itemHeld, true)) return;
    TapToMove::Recenter();
    TouchInputState::Set({.itemAction = true});
}

void TouchButtonPad::OnItemReleased() {
    itemHeld = false;
    TouchInputState::Set({.itemAction = false});
}

void TouchButtonPad::OnAttackPressed() {
    if (!std::exchange(attackHeld, true)) TouchInputState::Set({.attack = true});
}

void TouchButtonPad::OnAttackReleased() {
    attackHeld = false;
    TouchInputState::Set({.attack = false});
}

void TouchButtonPad::OnInteractPressed() {
    TapToMove::Recenter();
    TouchInputState::Set({.interact = true});
}

void TouchButtonPad::OnInteractReleased() {
    TouchInputState::Set({.interact = false});
}

void TouchButtonPad::OnCarryPressed() {
    TapToMove::Recenter();
    TouchInputState::Set({.carry = true});
}

void TouchButtonPad::OnCarryReleased() {
    TouchInputState::Set({.carry = false});
}

void TouchButtonPad::OnModifierPressed() {
    TouchInputState::Set({.modifier = true});
}

void TouchButtonPad::OnModifierReleased() {
    TouchInputState::Set({.modifier = false});
}

void TouchButtonPad::OnPausePressed() {
    // With the busy mark gone, TouchControls::OnTouchEnded does not take the finger's lifting for
    // a tap, and the player does not walk off.
    TouchControls::SetBusy(false);
    TouchHudState::Get().paused = true;
}

void TouchButtonPad::OnRecordPressed() {
    bool& recording = TouchHudState::Get().recording;
    // The HUD's flag and the recorder must agree before a press is taken; while they differ, the
    // press does nothing.
    if (recording != RecordingManager::IsRecording()) return;
    if (recording) {
        RecordingManager::StopRecording();
    } else {
        RecordingManager::StartRecording();
    }
    recording = !recording;
}

void TouchButtonPad::OnStickPressed() {
    // A repeated press must not overwrite knobHome with the place of a knob that is already
    // displaced, since the release puts the knob back there.
    if (std::exchange(stickActive, true)) return;
    knobHome = KnobPosition();
    // The drag is measured from where the finger landed, not from the knob's centre, so the
    // deflection starts at zero. The UI copy of the point is what the knob is drawn around.
    dragStart = FindNearestTouch(knobHome);
    dragStartUi = TouchCamera::ScreenToUi(dragStart);
    MoveKnob(dragStartUi);
}

void TouchButtonPad::OnStickReleased() {
    stickActive = false;
    TouchInputState::SetMoveDirection({});
    MoveKnob(knobHome);
}

void TouchButtonPad::UpdateStick() {
    if (!stickActive || MobileSettings::GetControlScheme() != ControlScheme::VirtualStick) return;
    // The touch nearest to the start of the drag is taken for the stick's finger. With no touch
    // left, dragStart itself comes back and the deflection is zero.
    Vec2 deflection = (FindNearestTouch(dragStart) - dragStart) / kFullDeflection;
    // Limits the length and keeps the direction: a finger 150 to the right gives 2, which becomes
    // 1.
    if (FlatDistance(deflection, {}) > 1) deflection = Normalized(deflection);
    TouchInputState::SetMoveDirection(deflection);
    CameraZoom::Follow(TouchInputState::GetPlayerPosition());
    MoveKnob(Lerp(KnobPosition(), dragStartUi + deflection * kKnobTravel, kKnobEasePerSecond * Time::DeltaTime()));
}

Vec2 TouchButtonPad::FindNearestTouch(Vec2 point) {
    const std::span<const Touch> touches = Input::Touches();
    const auto nearest = std::ranges::min_element(
        touches, {}, [point](const Touch& touch) { return FlatDistance(touch.position, point); });
    // With no touches min_element returns the end, which must not be dereferenced.
    return nearest == touches.end() ? point : nearest->position;
}
