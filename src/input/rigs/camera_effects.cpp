/*
 * Works out a first-person camera's aim, head sway, dip and change of field of view. Nothing here
 * runs by itself: the owner calls Setup where there is one, then asks for values or runs the
 * coroutines. The two bobs only report offsets, while the other two write to the camera.
 */
#include "input/rigs/camera_effects.h"

#include <stdexcept>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"

void ForwardFocus::FindFocusPoint() {
    constexpr float kFarthestFocus = 100;
    const auto hit = SolidBox::Raycast({parent->Position() + cameraOffset, ForwardOf(*parent)}, kFarthestFocus);
    // A miss drops the old point, and ApplyFocus then leaves the camera's rotation alone.
    lookAtPoint = hit ? std::optional(hit->point) : std::nullopt;
}

void ForwardFocus::ApplyFocus() const {
    if (lookAtPoint) LookAt(camera->Object(), *lookAtPoint);
}

void CurveHeadBob::Setup(const Lens& camera, float interval) {
    baseInterval = interval;
    cameraStart = camera.Object().LocalPosition();
    curveEndTime = bobCurve.EndTime();
}

Vec3 CurveHeadBob::BobOffset(float speed) {
    const Vec2 sway(bobCurve.Evaluate(cyclePosition.x), bobCurve.Evaluate(cyclePosition.y));
    cyclePosition += speed * Time::DeltaTime() / baseInterval * Vec2(1, verticalToHorizontalRatio);
    for (int i = 0; i < 2; ++i) {
        // Subtracting keeps the overshoot: with an end time of 2, a position of 2.03 goes on from
        // 0.03.
        if (cyclePosition[i] > curveEndTime) cyclePosition[i] -= curveEndTime;
    }
    return {cameraStart + sway * bobRange, 0};
}

Coroutine LinearBobCycle::BobCycle() {
    for (const bool rising : {true, false}) {
        for (float t = 0; t < duration;) {
            offset = amount * (rising ? t / duration : 1 - t / duration);
            t += Time::DeltaTime();
            co_await Wait::FixedStep();
        }
    }
    // The loop stops without showing its end point, so the small remainder is cleared here.
    offset = 0;
}

void FieldOfViewPulse::Setup(const Ref<Lens>& lens) {
    if (!lens) throw std::invalid_argument("a field-of-view pulse needs a camera");
    // Show would otherwise throw later, inside a running coroutine.
    if (!increaseCurve) throw std::invalid_argument("a field-of-view pulse needs a curve");
    camera = lens;
    startFieldOfView = lens->fieldOfView;
}

Coroutine FieldOfViewPulse::RaiseFov() {
    for (float t = Progress(); t < timeToIncrease; t += Time::DeltaTime()) {
        Show(t / timeToIncrease);
        co_await Wait::EndOfFrame();
    }
}

Coroutine FieldOfViewPulse::LowerFov() {
    for (float t = Progress(); t > 0; t -= Time::DeltaTime()) {
        Show(t / timeToDecrease);
        co_await Wait::EndOfFrame();
    }
    camera->fieldOfView = startFieldOfView;
}
