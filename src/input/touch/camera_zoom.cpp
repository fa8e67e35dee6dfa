/*
 * Turns two-finger gestures into zoom and pan requests and carries them out on the game camera.
 * The static functions of CameraZoom keep the shared state and pass targets to the rig, whose
 * Update steps the zoom and then moves the camera within the level. Init has to come first,
 * because requests are dropped while there is no rig. The rig reports the zoom it has reached back
 * to the shared state.
 */
#include "input/touch/camera_zoom.h"

#include "input/touch/touch_camera.h"
#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "session/level_session.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/transition_overlay.h"

namespace {

constexpr float kMinZoom = 1;
constexpr float kMaxZoom = 3;
constexpr float kPlayZoom = 2;
// The steps are updates of the rig: the opening goes from zoom 1 to 2 by 1/75 in each.
constexpr int kOpeningSteps = 75;
constexpr int kResetSteps = 35;
constexpr int kPinchSteps = 15;

constexpr Vec2 kHalfLevel{kViewWidth / 2, kViewHeight / 2};
constexpr float kMaxMovePerFrame = 33.3F;
constexpr float kCameraDepth = -10;

// Finger movement in a frame.
constexpr float kLeastGesture = 1.75F;
constexpr float kLeastPan = 0.075F;
constexpr float kPinchPerZoom = 17.5F;

}  // namespace

void CameraZoomRig::StartZoom(int steps, float value) {
    if (value == targetZoom) return;
    // The close-up level's camera starts at this zoom. The rig then never steps, and so keeps to the level's middle.
    targetZoom = CameraZoom::IsViewFixed() ? kPlayZoom : value;
    // The step carries the direction: from 3 to 1 in 35 steps it is about -0.057. The number of
    // steps must not be zero.
    step = (targetZoom - Object().GetComponent<Camera>()->Zoom()) / static_cast<float>(steps);
}

void CameraZoomRig::Rest() {
    zoom = targetZoom = kMinZoom;
    step = 0;
    followTarget = kHalfLevel;
    CameraZoom::SetZoomValue(zoom);
    CameraZoom::SetAtMinimum(true);
    Object().GetComponent<Camera>()->SetZoom(zoom);
    Object().SetPosition({kHalfLevel, kCameraDepth});
}

Vec2 CameraZoomRig::ClampToLevel(Vec2 point) const {
    // At zoom 2 half the view is a quarter of the level, so the camera's centre may lie between
    // one quarter and three quarters of it. At zoom 1 only the middle is left.
    const Vec2 halfView = kHalfLevel / zoom;
    return Rect::Between(halfView, 2.0F * kHalfLevel - halfView).Nearest(point);
}

void CameraZoomRig::Update() {
    // The zoom changes before the place is worked out, because the clamping depends on it.
    if (step != 0) StepZoom();
    CameraZoom::SetAtMinimum(zoom == kMinZoom);
    // The last step may go a little past the target.
    if (step > 0 ? zoom >= targetZoom : zoom <= targetZoom) step = 0;

    Vec2 place = ClampToLevel(followTarget);
    const Vec2 position = Object().Position();
    // A target 100 units away is reached in four frames, three of 33.3 and a short last one. A pan
    // is exempt, so the view keeps up with the fingers.
    if (!CameraZoom::IsPanning() && FlatDistance(position, place) >= kMaxMovePerFrame) {
        // Clamped again, because a shortened move can end outside the permitted area when zooming
        // out has just made it smaller.
        place = ClampToLevel(position + Normalized(place - position) * kMaxMovePerFrame);
    }
    Object().SetPosition({place, kCameraDepth});
}

void CameraZoomRig::StepZoom() {
    zoom = std::clamp(zoom + step, kMinZoom, kMaxZoom);
    // A relative change starts from this value, so a pinch during a zoom builds on the zoom
    // reached so far.
    CameraZoom::SetZoomValue(zoom);
    Object().GetComponent<Camera>()->SetZoom(zoom);
}

CameraZoom& CameraZoom::Get() {
    return Service<CameraZoom>();
}

void CameraZoom::Init() {
    const Ref<Camera> camera = TouchCamera::GetCamera();
    camera->SetZoom(kMinZoom);
    // Clears what an earlier camera left behind. It has to come before the new rig is stored, or
    // it would wipe that too.
    Get() = {};
    Get().rig = camera->Object().AddComponent<CameraZoomRig>();
    // The opening zoom waits for the transition to finish; without an overlay it is not started
    // here.
    if (const Ref<TransitionOverlay> overlay = ScreenManager::GetOverlay()) overlay->AddOnFinished(&CloseInOnPlayer);
}

void CameraZoom::CloseInOnPlayer() {
    SetZoom(Change::Absolute, kOpeningSteps, kPlayZoom);
}

void CameraZoom::SetZoom(Change change, int steps, float value) {
    CameraZoom& state = Get();
    if (!state.rig) return;
    state.zoom = change == Change::Relative ? std::clamp(state.zoom - value, kMinZoom, kMaxZoom) : value;
    state.rig->StartZoom(steps, state.zoom);
}

void CameraZoom::Reset() {
    if (!IsViewFixed()) SetZoom(Change::Absolute, kResetSteps, kMinZoom);
}

void CameraZoom::Rest() {
    if (const Ref<CameraZoomRig>& rig = Get().rig) rig->Rest();
}

void CameraZoom::ProcessPinch() {
    const Touch a = Input::GetTouch(0);
    const Touch b = Input::GetTouch(1);
    // The earlier distance between the fingers less the present one, so it is positive when they
    // approach. From 100 to 93 is 7, which takes 7 / 17.5 = 0.4 off the zoom.
    const float closing =
        FlatDistance(a.position - a.deltaPosition, b.position - b.deltaPosition) - FlatDistance(a.position, b.position);
    // The average path of the two fingers tells the gestures apart. Moving 4 each towards one
    // another gives a closing of 8 against 4, a pinch; sliding 4 the same way gives 0 against 4, a
    // pan.
    const float movement = (FlatDistance(a.deltaPosition, {}) + FlatDistance(b.deltaPosition, {})) / 2;
    if (closing < kLeastGesture && movement < kLeastGesture) {
        SetGesture(Gesture::None);
    } else if (std::abs(closing) > movement) {
        SetGesture(Gesture::Pinch);
        SetZoom(Change::Relative, kPinchSteps, closing / kPinchPerZoom);
    } else {
        SetGesture(Gesture::Pan);
        Pan(a.deltaPosition);
    }
}

void CameraZoom::Pan(Vec2 movement) {
    CameraZoom& state = Get();
    const Vec2 camera = TouchCamera::GetView().Centre();
    // The first call of a pan starts from where the camera is, so a tiny movement does not send it
    // to an old target.
    if (!std::exchange(state.panning, true)) state.panTarget = camera;
    // The camera goes against the finger, so that the level appears to move with it.
    if (FlatDistance(movement, {}) > kLeastPan) state.panTarget = camera - movement;
    Follow(state.panTarget);
}

void CameraZoom::Follow(Vec2 point) {
    if (const Ref<CameraZoomRig>& rig = Get().rig) rig->SetFollowTarget(point);
}

bool CameraZoom::IsViewFixed() {
    return LevelSession::IsLevelOfKind(LevelSession::Instance().levelId, LevelKind::CloseUp);
}
