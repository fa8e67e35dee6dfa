/*
 * Answers circle, ray and point queries from the shared ColliderGrid, and edits the grid's masks
 * of which layers stop each other. The circle and point queries go through Touching, whose list
 * they copy or use up before they return.
 */
#include "platform/physics/physics.h"

#include "platform/core/service.h"
#include "platform/physics/collider_grid.h"
#include "platform/scene/game_object.h"

namespace {

std::vector<Collider*>& Touching(Vec2 centre, float radius, LayerMask mask) {
    std::vector<Collider*>& near = Service<ColliderGrid>().Near(Rect::Around(centre, Vec2(2 * radius)), mask);
    // Near is asked for the square around the circle, so its corners have to be cut: at radius 1,
    // a point at (0.9, 0.9) lies 1.27 away and is dropped.
    std::erase_if(near, [&](const Collider* c) { return ColliderGrid::ShapeOf(*c).DistanceTo(centre) > radius; });
    return near;
}

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    std::vector<Ref<Collider>> hits;
    OverlapCircle(centre, radius, mask, hits);
    return hits;
}

void Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask, std::vector<Ref<Collider>>& hits) {
    const std::vector<Collider*>& touching = Touching(centre, radius, mask);
    hits.assign(touching.begin(), touching.end());
}

bool Physics::AnyInCircle(Vec2 centre, float radius, LayerMask mask) {
    return !Touching(centre, radius, mask).empty();
}

RayHit Physics::Raycast(Vec2 origin, Vec2 direction, LayerMask mask, float maxDistance) {
    direction = Normalized(direction);
    return direction == Vec2(0) ? RayHit{} : Service<ColliderGrid>().Cast(origin, direction, mask, maxDistance);
}

Ref<Collider> Physics::Pick(Vec2 point, LayerMask mask) {
    Collider* nearest = nullptr;
    float nearestDepth = std::numeric_limits<float>::max();
    for (Collider* collider : Touching(point, 0, mask)) {
        const float depth = collider->Object().TransformPoint(collider->Center()).z;
        // An equal depth replaces the earlier find, so the last one in the list wins.
        if (depth > nearestDepth) continue;
        nearest = collider;
        nearestDepth = depth;
    }
    return nearest;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Each layer has a mask of its own, so both directions are set: for 3 and 9, bit 9 of entry 3
    // and bit 3 of entry 9.
    for (const auto& [mover, obstacle] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
        LayerMask& solid = Service<ColliderGrid>().solidFor.at(mover);
        const LayerMask bit = LayerMask{1} << obstacle;
        solid = ignore ? solid & ~bit : solid | bit;
    }
}
