/*
 * Collects the camera points of an intro by name and tweens the main camera's position and zoom to
 * one of them. Init fills the table and jumps to the default point; MoveTo stores a target and
 * StartMove begins the tweens, whose end shows in IsDone. The static methods share one instance,
 * so a new move replaces the target and lowers the done flag of the last.
 */
#include "presentation/intro/modules/intro_camera.h"

#include "foundation/game_object_util.h"
#include "platform/core/service.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "presentation/intro/intro_names.h"
#include "presentation/intro/modules/intro_camera_point.h"

namespace {

constexpr float kCameraZ = IntroCamera::kCameraZ;

Vec3 CameraPlace(const IntroCameraPoint& point) {
    // The point's own depth is dropped: a point at (100, 40, 0) puts the camera at (100, 40, -10).
    return {Vec2(point.GetPosition()), kCameraZ};
}

}  // namespace

void IntroCamera::Init(const Ref<Camera>& camera, const Ref<GameObject>& introRoot) {
    IntroCamera& self = Service<IntroCamera>();
    self.camera = camera;
    self.introRoot = introRoot;
    self.points.clear();
    for (const Ref<GameObject>& child : GameObjectUtil::GetChildren(introRoot->FindChild(intro_names::kCameraPoints))) {
        self.AddPoint(*child);
    }
    self.SnapToDefault();
}

void IntroCamera::Reset() {
    IntroCamera& self = Service<IntroCamera>();
    self.done = false;
    // Before the table is cleared, because the default point is looked up in it.
    self.SnapToDefault();
    self.points.clear();
}

void IntroCamera::MoveTo(std::string_view pointName, Ease ease, float zoomTime, float moveTime) {
    IntroCamera& self = Service<IntroCamera>();
    self.done = false;
    const auto found = self.points.find(pointName);
    // A child without an IntroCameraPoint is in the table as null and counts as unknown.
    if (found == self.points.end() || !found->second)
        return Log::Warning("The intro has no camera point {}", pointName);
    self.zoomTime = zoomTime;
    self.moveTime = moveTime;
    self.ease = ease;
    self.targetZoom = found->second->zoom;
    self.targetPosition = CameraPlace(*found->second);
    self.StartMove();
}

void IntroCamera::StartMove() const {
    Tween::To(Tweened::Of(camera, &Camera::Zoom, &Camera::SetZoom), targetZoom, zoomTime).With(ease);
    // The position alone reports the end: with a zoom time of 2 and a move time of 1, IsDone turns
    // true after 1 second while the zoom runs on.
    Tween::To(Tweened::Position(camera->Object()), targetPosition, moveTime).With(ease).OnComplete(&MarkDone);
}

void IntroCamera::ResetView() {
    IntroCamera& self = Service<IntroCamera>();
    self.zoomTime = self.moveTime = 0;
    self.targetZoom = 1;
    self.targetPosition = {0, 0, kCameraZ};
    // There is no camera before the first Init; the stored target is still reset.
    if (!self.camera) return;
    self.camera->SetZoom(self.targetZoom);
    self.camera->Object().SetPosition(self.targetPosition);
}

bool IntroCamera::IsDone() {
    return Service<IntroCamera>().done;
}

void IntroCamera::AddPoint(GameObject& object) {
    // The first point of a name stays in the table; a second is reported and left out.
    if (!points.emplace(object.Name(), object.GetComponent<IntroCameraPoint>()).second) {
        Log::Error("The intro has two camera points called {}", object.Name());
    }
}

void IntroCamera::SnapToDefault() const {
    const auto found = points.find(intro_names::kDefaultPoint);
    if (found != points.end() && found->second && camera) SnapTo(*found->second);
}

void IntroCamera::SnapTo(const IntroCameraPoint& point) const {
    camera->SetZoom(point.zoom);
    camera->Object().SetPosition(CameraPlace(point));
}

void IntroCamera::MarkDone() {
    Service<IntroCamera>().done = true;
}
