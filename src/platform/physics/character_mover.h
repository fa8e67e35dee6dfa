#pragma once

#include <vector>

#include "platform/physics/collider.h"

/// A round collider that moves its object, sliding along whatever its layer collides with.
class CharacterMover final : public CircleCollider {
public:
    /// However long the step, it passes through nothing. z is ignored, and a disabled mover stays where it is.
    void Move(Vec2 step);

private:
    /// Pushes `position` out of the obstacles, and tells how deep in one it still is.
    float PushOut(Vec2& position, float reach) const;

    std::vector<ColliderShape> obstacles;
};
