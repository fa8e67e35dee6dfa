/*
 * Answers distance, normal and ray questions for outlines, circles and boxes, and turns collider
 * components into such shapes. Changes to a collider's placement or size go through OnMoved, which
 * hands a live collider to the ColliderGrid to be filed again.
 */
#include "platform/physics/collider.h"

#include <limits>

#include "platform/assets/settings.h"
#include "platform/physics/collider_grid.h"

namespace {

constexpr float kMiss = -1;

/// How far the point lies beyond each pair of the box's sides.
Vec2 Beyond(const Rect& box, Vec2 point) {
    return glm::abs(point - box.Centre()) - box.Size() / 2.0F;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Calls `visit` with the distance to each edge that the ray crosses.
template <class Visit>
void ForEachCrossing(const std::vector<Vec2>& edges, Vec2 origin, Vec2 direction, const Visit& visit) {
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2) {
        const Vec2 from = edges[i] - origin;
        const Vec2 to = edges[i + 1] - origin;
        // An end exactly on the ray's line counts as lying on one fixed side, so a corner shared
        // by two edges does not upset the count in Encloses. Edges parallel to the ray are skipped
        // here too, which keeps the divisor below from being zero.
        if ((Cross(direction, from) > 0) == (Cross(direction, to) > 0)) continue;
        if (const float distance = Cross(from, to) / Cross(direction, to - from); distance > 0) visit(distance);
    }
}

// An odd number of crossings to the right means inside.
bool Encloses(const std::vector<Vec2>& edges, Vec2 point) {
    bool inside = false;
    ForEachCrossing(edges, point, {1, 0}, [&inside](float) { inside = !inside; });
    return inside;
}

/// From the nearest point of the outline to `point`.
Vec2 OffsetFromOutline(const std::vector<Vec2>& edges, Vec2 point) {
    // This start value is the answer when there are no edges: a distance too great for anything to
    // meet.
    Vec2 shortest(1e9F, 0);
    for (std::size_t i = 0; i + 1 < edges.size(); i += 2) {
        const Vec2 along = edges[i + 1] - edges[i];
        // An edge of no length is measured as a point, as dividing by its squared length would
        // fail.
        const float share = along == Vec2(0) ? 0 : glm::dot(point - edges[i], along) / glm::dot(along, along);
        const Vec2 offset = point - Lerp(edges[i], edges[i + 1], share);
        if (glm::length(offset) < glm::length(shortest)) shortest = offset;
    }
    return shortest;
}

}  // namespace

float ColliderShape::DistanceTo(Vec2 point) const {
    if (edges) return glm::length(OffsetFromOutline(*edges, point)) * (Encloses(*edges, point) ? -1.0F : 1.0F);
    if (round) return FlatDistance(point, bounds.Centre()) - bounds.width / 2;
    const Vec2 beyond = Beyond(bounds, point);
    // Past both pairs of sides the corner is nearest: (3, 4) gives 5. Otherwise the larger part
    // decides: (3, -1) gives 3, and (-2, -1) inside gives -1.
    return beyond.x > 0 && beyond.y > 0 ? glm::length(beyond) : std::max(beyond.x, beyond.y);
}

Vec2 ColliderShape::NormalAt(Vec2 point) const {
    if (edges) return Normalized(OffsetFromOutline(*edges, point)) * (Encloses(*edges, point) ? -1.0F : 1.0F);
    const Vec2 away = Normalized(point - (round ? bounds.Centre() : bounds.Nearest(point)));
    if (away != Vec2(0)) return away;
    // Reached from a circle's centre or from within a box, where no direction leads away. The way
    // out is then through the nearest side, and copysign yields a full unit even for an offset of
    // zero.
    const Vec2 beyond = Beyond(bounds, point);
    const Vec2 offset = point - bounds.Centre();
    return beyond.x > beyond.y ? Vec2(std::copysign(1.0F, offset.x), 0) : Vec2(0, std::copysign(1.0F, offset.y));
}

float ColliderShape::RayDistance(Vec2 origin, Vec2 direction) const {
    if (edges) {
        float first = kMiss;
        ForEachCrossing(*edges, origin, direction, [&first](float d) { first = first < 0 ? d : std::min(first, d); });
        return Encloses(*edges, origin) ? kMiss : first;
    }
    if (round) {
        const Vec2 toCentre = bounds.Centre() - origin;
        const float along = glm::dot(toCentre, direction);
        // Squared distance to the centre less the squared radius, so zero or less means a start
        // inside. With the centre 10 straight ahead and a width of 6, this is 91, `reach` is 9 and
        // the hit is at 10 - 3 = 7.
        const float outside = glm::dot(toCentre, toCentre) - bounds.width * bounds.width / 4;
        const float reach = along * along - outside;
        return outside <= 0 || along < 0 || reach < 0 ? kMiss : along - std::sqrt(reach);
    }
    // The ray is inside the box while it is between both pairs of sides: from the last entry to
    // the first exit.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        const float low = bounds.Min()[axis] - origin[axis];
        const float high = bounds.Max()[axis] - origin[axis];
        if (direction[axis] == 0) {
            // A ray parallel to these sides either misses for good or is not limited by them.
            if (low > 0 || high < 0) return kMiss;
            continue;
        }
        enter = std::max(enter, (direction[axis] > 0 ? low : high) / direction[axis]);
        leave = std::min(leave, (direction[axis] > 0 ? high : low) / direction[axis]);
    }
    // `enter` is still 0 when the ray starts inside or the box lies behind it.
    return enter > 0 && enter <= leave ? enter : kMiss;
}

void Collider::SetCenter(Vec3 offset) {
    center = offset;
    OnMoved();
}

void Collider::Declare(Settings& settings) {
    settings.Add("center", center);
    settings.Add("trigger", trigger);
}

void Collider::OnEnable() {
    WatchTransform();
    OnMoved();
}

void Collider::OnDisable() {
    Service<ColliderGrid>().Remove(*this);
}

void Collider::OnMoved() {
    // Changes made while disabled are not lost, because OnEnable calls this again.
    if (IsLive()) Service<ColliderGrid>().Refile(*this);
}

void BoxCollider::SetSize(Vec2 extent) {
    size = extent;
    OnMoved();
}

ColliderShape BoxCollider::Shape() const {
    const glm::mat3& axes = Object().WorldPlacement().axes;
    // Adds up what each turned side covers on x and y. At unit scale a 4 by 2 box turned by a
    // quarter covers 2 by 4.
    const Vec2 extent = glm::abs(Vec2(axes[0]) * size.x) + glm::abs(Vec2(axes[1]) * size.y);
    return {Rect::Around(Object().TransformPoint(Center()), extent)};
}

void BoxCollider::Declare(Settings& settings) {
    settings.Add("size", size);
    Collider::Declare(settings);
}

ColliderShape CircleCollider::Shape() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    // The larger scale counts for both axes, so the shape stays a circle under uneven scaling.
    const float diameter = 2 * radius * std::max(scale.x, scale.y);
    return {Rect::Around(Object().TransformPoint(Center()), Vec2(diameter)), true};
}

void CircleCollider::Declare(Settings& settings) {
    settings.Add("radius", radius);
    Collider::Declare(settings);
}
