#include "input/touch/touch_camera.h"

void TouchCamera::Init() {}  // TODO

Vec2 TouchCamera::ReferenceToWorld(Vec2 point) {
    return point;
}  // TODO

Vec2 TouchCamera::WorldToViewNormalized(Vec2 point) {
    return point / Vec2(kViewWidth, kViewHeight);
}  // TODO
