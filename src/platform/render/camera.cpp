/*
 * Keeps the enabled cameras in one shared list, in drawing order, and finds the one that draws a
 * given object. The lookups walk that list from the front and skip cameras that do not draw; the
 * conversions between world and screen rest on those lookups.
 */
#include "platform/render/camera.h"

#include "platform/assets/settings.h"
#include "platform/render/drawable.h"

namespace {

constexpr float kLeastZoom = 0.01F;

// Climbs to the nearest holder with a layer: 0 below 0 below 5 gives 5. With none up to the root
// it stays 0.
int DrawLayer(const GameObject& object) {
    const GameObject* holder = &object;
    while (holder && holder->Layer() == 0) holder = holder->Parent().Get();
    return holder ? holder->Layer() : 0;
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Service<LiveScenery>().cameras)
        if (camera->draws && camera->layers.empty()) return camera;
    return nullptr;
}

Ref<Camera> Camera::Of(const GameObject& object) {
    std::optional<int> layer;
    for (const Ref<Camera>& camera : Service<LiveScenery>().cameras) {
        if (!camera->draws) continue;
        for (const int listed : camera->layers) {
            if (!layer) layer = DrawLayer(object);
            if (listed == layer) return camera;
        }
    }
    return Main();
}

View Camera::ViewOf(const GameObject& object) {
    const Ref<Camera> camera = Of(object);
    return camera ? camera->GetView() : View{};
}

Rect Camera::OnScreen(const Drawable& drawn) {
    return ViewOf(drawn.Object()).ToScreenBox(drawn.WorldBounds());
}

void Camera::SetZoom(float factor) {
    // The floor keeps the divisions by zoom in ToWorld and ScreenExtents finite.
    zoom = std::max(factor, kLeastZoom);
}

View Camera::GetView() const {
    return {Vec2(Object().Position()), zoom};
}

void Camera::Declare(Settings& settings) {
    settings.Add("zoom", zoom);
    settings.Add("layers", layers);
    settings.Add("order", order);
    settings.Add("draws", draws);
    settings.Add("background", background);
}

void Camera::OnEnable() {
    auto& cameras = Service<LiveScenery>().cameras;
    // Equal orders keep the order of enabling: a new 1 among 0, 1, 2 goes just before the 2.
    const auto later = [&](const Ref<Camera>& other) { return other->order > order; };
    cameras.emplace(std::find_if(cameras.begin(), cameras.end(), later), this);
}

void Camera::OnDisable() {
    std::erase(Service<LiveScenery>().cameras, Ref<Camera>(this));
}
