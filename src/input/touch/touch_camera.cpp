/*
 * Keeps references to the game, reference and HUD cameras and converts points between their
 * spaces. Init looks the cameras up by name and stores them in a shared service, which the
 * conversions read. Level conversions rest on the visible area of the game camera, so their
 * results change as it moves or zooms.
 */
#include "input/touch/touch_camera.h"

#include "foundation/scene_names.h"
#include "platform/core/service.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace {

constexpr std::string_view kReferenceCamera = "ReferenceCamera";
constexpr Vec2 kReferenceSize{kViewWidth, kViewHeight};

struct Cameras {
    Ref<Camera> game;
    Ref<Camera> reference;
    Ref<Camera> hud;
};

Ref<Camera> FindCamera(std::string_view name) {
    return GameObject::Find(name)->GetComponent<Camera>();
}

View ViewThrough(const Ref<Camera>& camera) {
    // A missing camera gives a default View instead of a failure.
    return camera ? camera->GetView() : View{};
}

}  // namespace

void TouchCamera::Init() {
    Service<Cameras>() = {FindCamera(names::kMainCamera), FindCamera(kReferenceCamera), FindCamera(names::kUiCamera)};
}

Ref<Camera> TouchCamera::GetCamera() {
    const Ref<Camera>& camera = Service<Cameras>().game;
    // Before Init the stored reference is empty, and the scene's main camera stands in.
    return camera ? camera : Camera::Main();
}

Ref<Camera> TouchCamera::GetReferenceCamera() {
    return Service<Cameras>().reference;
}

Ref<Camera> TouchCamera::GetHudCamera() {
    return Service<Cameras>().hud;
}

Rect TouchCamera::GetView() {
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->VisibleArea() : Rect::Between({}, kReferenceSize);
}

bool TouchCamera::IsInView(Vec2 point, float margin) {
    // Growing by a negative margin shrinks the view on its sides. The comparisons are strict, so a
    // point exactly on the inner edge is outside.
    const Rect inner = GetView().Grown(-margin);
    return point.x > inner.x && point.x < inner.Max().x && point.y > inner.y && point.y < inner.Max().y;
}

Vec2 TouchCamera::ScreenToReference(Vec2 screen) {
    return ViewThrough(GetReferenceCamera()).ToWorld(screen);
}

Vec2 TouchCamera::ScreenToNormalized(Vec2 screen) {
    return screen / kReferenceSize;
}

Vec2 TouchCamera::ScreenToUi(Vec2 screen) {
    return ViewThrough(GetHudCamera()).ToWorld(screen);
}

Vec2 TouchCamera::ReferenceToHud(Vec2 point) {
    return ScreenToUi(ViewThrough(GetReferenceCamera()).ToScreen(point));
}

Vec2 TouchCamera::ReferenceToWorld(Vec2 point) {
    // Scales by the visible share: with a view half the reference size, the reference point (100,
    // 60) lies (50, 30) from the view's origin.
    return GetViewOrigin() + point * (GetViewSize() / kReferenceSize);
}

Vec2 TouchCamera::ScreenToWorldClamped(Vec2 point) {
    // Takes a point of the reference space, as ReferenceToWorld does.
    const Rect view = GetView();
    return glm::clamp(ReferenceToWorld(point), view.Min(), view.Max());
}

Vec2 TouchCamera::ReferenceToWorldCentred(Vec2 point) {
    return (point + GetViewSize()) / 2.0F;
}

Vec2 TouchCamera::WorldToReference(Vec2 point) {
    return WorldToViewNormalized(point) * kReferenceSize;
}

Vec2 TouchCamera::WorldToViewNormalized(Vec2 point) {
    // The view's origin gives (0, 0) and its far corner (1, 1); points out of view fall outside
    // that range.
    return (point - GetViewOrigin()) / GetViewSize();
}
