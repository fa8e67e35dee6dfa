/*
 * Enters drawables and clip areas in the shared scenery while they are enabled, and works out
 * their boxes in the world.
 */
#include "platform/render/drawable.h"

#include "platform/assets/settings.h"
#include "platform/render/material.h"

namespace {

Rect ToWorld(const GameObject& object, const Rect& box) {
    const GameObject::Placement& placement = object.WorldPlacement();
    // Summing the absolute axes gives the upright box round a turned one: 4 by 2 at 45 degrees
    // becomes about 4.24 each way.
    const Vec2 size = glm::abs(Vec2(placement.axes[0]) * box.width) + glm::abs(Vec2(placement.axes[1]) * box.height);
    return Rect::Around(object.TransformPoint(Vec3(box.Centre(), 0)), size);
}

}  // namespace

Rect Drawable::WorldBounds() const {
    return ToWorld(Object(), LocalBounds());
}

void Drawable::Declare(Settings& settings) {
    settings.Add("color", color);
    settings.Add("material", material);
    settings.Add("sortingOrder", sortingOrder);
}

void Drawable::OnEnable() {
    auto& live = Service<LiveScenery>().drawables;
    liveSlot = static_cast<int>(live.size());
    live.push_back(this);
    // Given once, so hiding and showing again keeps its age in the drawing order.
    if (firstShown == 0) firstShown = ++Service<LiveScenery>().shownSoFar;
}

void Drawable::OnDisable() {
    if (liveSlot < 0) return;
    auto& live = Service<LiveScenery>().drawables;
    // The last entry fills the gap, which saves shifting the rest; its slot must follow it.
    live[liveSlot] = live.back();
    live[liveSlot]->liveSlot = liveSlot;
    live.pop_back();
    // Must come last, because the last entry in the list is its own replacement above.
    liveSlot = -1;
}

void ClipArea::Declare(Settings& settings) {
    settings.Add("area", area);
}

Rect ClipArea::WorldArea() const {
    return ToWorld(Object(), area);
}

void ClipArea::OnEnable() {
    Service<LiveScenery>().clipAreas.emplace_back(this);
}

void ClipArea::OnDisable() {
    std::erase(Service<LiveScenery>().clipAreas, Ref<ClipArea>(this));
}
