/*
 * Interprets touches on the level as gestures and passes them on as requests in TouchInputState or
 * as a walk through TapToMove. Camera work comes first: ProcessCamera handles pinches and
 * following, and its result decides whether a single finger is looked at. That finger then goes
 * through began, held and ended, and gestureDecided, onPlayer and the shared busy flag record what
 * it has become so far. Lifting the last finger clears these marks for the next gesture.
 */
#include "input/touch/touch_controls.h"

#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "input/touch/camera_zoom.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_camera.h"
#include "input/touch/touch_hud.h"
#include "input/touch/touch_input_state.h"
#include "platform/input/input.h"
#include "platform/services/dialogs.h"
#include "session/level_session.h"
#include "ui/screens/pause_menu.h"

namespace {

// In the reference space.
constexpr float kDoubleTapDistance = 12;
// Travel needed along one axis before a touch stops being a possible tap.
constexpr float kSwipeDistance = 12;
/// As a fraction of the view.
constexpr float kOnPlayerDistance = 0.035F;

// Kept in a service and not in TouchControls, because static callers such as the pause button
// change it too.
struct TouchInProgress {
    bool busy = false;
};

bool TouchesAreForSomethingElse() {
    const LevelSession& session = LevelSession::Instance();
    return PauseMenu::IsOpen() || session.completed || TouchHud::IsTouchOverUi() || TouchHud::IsLevelCovered() ||
           Service<Dialogs>().IsOpen();
}

}  // namespace

bool TouchControls::IsBusy() {
    return Service<TouchInProgress>().busy;
}

void TouchControls::SetBusy(bool busy) {
    Service<TouchInProgress>().busy = busy;
}

void TouchControls::ProcessSchemeA() {
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    // A knocked-out player lies down, even when a walk to a tapped point was under way.
    if (player->state.IsKnockedOut() && !player->state.IsOutOfPlay()) player->PlayAnimation(CharacterAnimation::Lying);
    // The pose above is set before this test, so a knocked-out player lies down even while a menu
    // takes the touches.
    if (TouchesAreForSomethingElse()) return;

    if (TouchInputState::IsWalking()) {
        StatusEffects::Add(player, TouchInputState::IsModifier() ? StatusEffectId::Sprint : StatusEffectId::Strolling);
    }
    player->RefreshIcons();
    if (ProcessCamera()) ProcessSingleTouch();
}

void TouchControls::ProcessSchemeB() {
    if (!TouchesAreForSomethingElse()) ProcessCamera();
}

bool TouchControls::ProcessCamera() {
    const int fingers = Input::TouchCount();
    if (fingers == 0) OnNoTouch();
    if (fingers > 2) {
        // More than two fingers mean nothing here, so requests already raised by the first ones
        // are dropped.
        TouchInputState::Reset();
        return false;
    }
    if (fingers == 2 && !CameraZoom::IsViewFixed()) {
        // Stays set until no finger is down. Without it, the finger left over after a pinch would
        // be read as a tap or swipe.
        twoFingersSeen = true;
        TouchInputState::Reset();
        CameraZoom::ProcessPinch();
        // Fingers that rest in the middle of a pan keep the view where they have put it.
        if (!CameraZoom::IsPanning() || CameraZoom::GetGesture() == CameraZoom::Gesture::Pinch) {
            CameraZoom::Follow(TouchInputState::GetPlayerPosition());
        }
        return false;
    }
    const CharacterState& state = CharacterRegistry::GetPlayer()->state;
    if (!MobileSettings::AreTouchControlsActive() || state.IsEffectLocked() || state.IsKnockedOut() || twoFingersSeen) {
        return false;
    }
    CameraZoom::Follow(TouchInputState::GetPlayerPosition());
    return true;
}

void TouchControls::OnNoTouch() {
    // A swipe whose end was missed, behind the pause screen for instance, must not go on striking.
    if (IsBusy()) TouchInputState::Reset();
    SetBusy(false);
    gestureDecided = twoFingersSeen = onPlayer = false;
    CameraZoom::EndPan();
}

void TouchControls::ProcessSingleTouch() {
    // Two fingers can get this far when the view is fixed; they are not a gesture of the player.
    if (Input::TouchCount() != 1) return;
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) OnTouchBegan(touch.position);
    // A new touch is tested as held in the same frame, so one that lands on the player interacts
    // at once.
    if (IsBusy()) OnTouchHeld(touch.position);
    if (touch.phase == TouchPhase::Ended) OnTouchEnded();
}

void TouchControls::OnTouchBegan(Vec2 screen) {
    gestureDecided = false;
    SetBusy(true);
    TouchInputState::Reset();
    TouchInputState::Set({.modifier = false});

    const Vec2 point = TouchCamera::ScreenToReference(screen);
    // The exchange stores the new start and hands back the previous one. No time limit applies,
    // just distance: a touch 10 from the last one runs, one 12 away walks.
    if (FlatDistance(point, std::exchange(touchStart, point)) < kDoubleTapDistance) StartRunning();
}

void TouchControls::OnTouchHeld(Vec2 screen) {
    const float fromPlayer =
        FlatDistance(TouchInputState::GetPlayerViewPosition(), TouchCamera::ScreenToNormalized(screen));
    if (fromPlayer < kOnPlayerDistance) {
        // Once a swipe is decided, passing over the player does not turn it into an interaction.
        if (!gestureDecided) StartInteract();
    } else if (!onPlayer) {
        DetectSwipe(TouchCamera::ScreenToReference(screen) - touchStart);
    }
}

void TouchControls::OnTouchEnded() {
    // Read before the flag is cleared. It is false if something else, such as the pause button,
    // has ended the touch.
    const bool wasBusy = IsBusy();
    SetBusy(false);
    if (wasBusy) TapToMove::Recenter();
    if (wasBusy && !gestureDecided && !onPlayer) {
        // An undecided touch that is lifted is a tap; the walk goes to where it began, not to
        // where it ended.
        tapToMove.HandleTap(TapMode::Walk, touchStart);
        TapToMove::PlayArrive();
    } else {
        TouchInputState::Reset();
    }
    onPlayer = gestureDecided = false;
}

void TouchControls::DetectSwipe(Vec2 travel) {
    // While the finger stays down after a swipe, it keeps steering which way the player faces.
    if (gestureDecided) return TouchInputState::SetPlayerFacing(/*left=*/travel.x < 0);
    const float across = std::abs(travel.x);
    const float upright = std::abs(travel.y);
    if (std::max(across, upright) < kSwipeDistance) return;

    TouchInputState::Reset();
    TapToMove::Recenter();
    gestureDecided = true;
    // The longer axis wins and a tie goes to the strike: a travel of (-15, 9) strikes to the left,
    // (4, -13) carries.
    if (across >= upright) {
        StartSwipeAttack(travel.x);
    } else {
        StartSwipeCarry();
    }
}

void TouchControls::StartInteract() {
    gestureDecided = onPlayer = true;
    TapToMove::Recenter();
    TouchInputState::Set({.interact = true});
}

void TouchControls::StartSwipeAttack(float dx) {
    TouchInputState::SetPlayerFacing(/*left=*/dx < 0);
    TouchInputState::Set({.attack = true});
}

void TouchControls::StartSwipeCarry() {
    TouchInputState::Set({.carry = true});
}

void TouchControls::StartRunning() {
    TouchInputState::Set({.modifier = true});
}
