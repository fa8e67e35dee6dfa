/*
 * Turns touch events into started, completed and cancelled callbacks. The base class records
 * positions and the finger count, and a subclass decides when to start, complete or cancel.
 * TapTarget calls the base method first, so that the event it sends carries the position and count
 * of the touch that caused it.
 */
#include "input/touch/picking_target.h"

#include "platform/core/time.h"
#include "platform/scene/game_object.h"

// The parameter has been moved from by the time bound is set, hence this->targetObject. Members
// are initialised in the order of their declaration, so targetObject must stay declared before
// bound.
PickingTarget::PickingTarget(Ref<GameObject> targetObject)
    : targetObject(std::move(targetObject)), bound(this->targetObject) {}

void PickingTarget::OnTouchBegan(int /*index*/, int count, const Ref<GameObject>& /*picked*/, Vec2 position) {
    ++touchesDown;
    startPosition = position;
    touchCount = count;
}

void PickingTarget::OnTouchMoved(int /*index*/, int count, const Ref<GameObject>& /*picked*/, Vec2 /*position*/) {
    touchCount = count;
}

void PickingTarget::OnTouchEnded(int /*index*/, int count, const Ref<GameObject>& /*picked*/, Vec2 position) {
    --touchesDown;
    endPosition = position;
    touchCount = count;
}

void PickingTarget::ClearCallbacks() {
    onStarted = onCompleted = onCancelled = nullptr;
}

void PickingTarget::StartGesture() {
    inProgress = true;
    startTime = Time::Now();
    onStarted({GestureEvent::Kind::Started, startPosition, touchCount});
}

void PickingTarget::Complete() {
    inProgress = false;
    onCompleted({GestureEvent::Kind::Completed, endPosition, touchCount});
}

void PickingTarget::Cancel() {
    inProgress = false;
    onCancelled({.kind = GestureEvent::Kind::Cancelled});
}

bool PickingTarget::Watches(const Ref<GameObject>& picked) const {
    // A null pick is refused before the comparison, because it could equal a reference that is
    // itself empty.
    return !bound || (picked && picked == targetObject);
}

void TapTarget::OnTouchBegan(int index, int count, const Ref<GameObject>& picked, Vec2 position) {
    PickingTarget::OnTouchBegan(index, count, picked, position);
    if (!InProgress() && Watches(picked)) StartGesture();
}

void TapTarget::OnTouchEnded(int index, int count, const Ref<GameObject>& picked, Vec2 position) {
    PickingTarget::OnTouchEnded(index, count, picked, position);
    // The finger's index is not compared: the first finger to lift ends the gesture, and later
    // lifts stop here.
    if (!InProgress()) return;
    if (Watches(picked)) {
        Complete();
    } else {
        Cancel();
    }
}
