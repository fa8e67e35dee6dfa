/*
 * Moves a round body by small strides and pushes it out of the obstacles after each one, which is
 * what makes it slide. Move gathers the nearby shapes once into `obstacles`, and PushOut then
 * reads that list for every stride.
 */
#include "platform/physics/character_mover.h"

#include "platform/core/service.h"
#include "platform/physics/collider_grid.h"
#include "platform/scene/game_object.h"

namespace {

constexpr int kPushRounds = 4;
constexpr float kSkin = 0.01F;
constexpr float kShortestStride = 0.25F;

}  // namespace

void CharacterMover::Move(Vec2 step) {
    if (!IsLive() || step == Vec2(0)) return;
    const Rect self = Bounds();
    const float reach = self.width / 2;
    const float length = glm::length(step);

    auto& grid = Service<ColliderGrid>();
    obstacles.clear();
    for (const Collider* other : grid.Near(self.Grown(length + reach), grid.solidFor[Object().Layer()])) {
        if (other != this && !other->IsTrigger()) obstacles.push_back(ColliderGrid::ShapeOf(*other));
    }

    Vec2 position = self.Centre();
    // A stride is at most half the radius, or kShortestStride for tiny bodies: radius 4 and a step
    // of 10 give 5 strides of 2.
    const int strides = std::max(CeilToInt(length / std::max(reach / 2, kShortestStride)), 1);
    // A body that starts wedged may still move, as long as a stride leaves it no deeper than this.
    const float stuck = PushOut(position, reach);
    for (int i = 0; i < strides; ++i) {
        Vec2 next = position + step / static_cast<float>(strides);
        // Only a gap narrower than the body leaves it overlapping after the pushes.
        if (PushOut(next, reach) > stuck + kSkin) break;
        position = next;
    }
    const Vec3 moved(position - self.Centre(), 0);
    const Vec3 target = Object().Position() + moved;
    const float depth = Object().LocalPosition().z;
    Object().SetPosition(target);
    // The round trip through world space must not let the draw order drift.
    Object().SetLocalPosition({Vec2(Object().LocalPosition()), depth});
}

float CharacterMover::PushOut(Vec2& position, float reach) const {
    float deepest = 0;
    // Leaving one obstacle can lead into another, hence the rounds. The result is the deepest
    // overlap met in the last round, before its own pushes.
    for (int round = 0; round < kPushRounds; ++round) {
        deepest = 0;
        for (const ColliderShape& obstacle : obstacles) {
            const float overlap = reach - obstacle.DistanceTo(position);
            if (overlap <= 0) continue;
            position += obstacle.NormalAt(position) * overlap;
            deepest = std::max(deepest, overlap);
        }
        if (deepest <= kSkin) return 0;
    }
    return deepest;
}
