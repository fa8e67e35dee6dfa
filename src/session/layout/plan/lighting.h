#pragma once

#include "session/layout/plan/level_plan.h"

/// How a level is lit. Light falls in flattened, banded pools, which walls cut off and doorways let through.
/// Amounts are per channel, and 1 shows a colour as it is.
class Lighting {
public:
    explicit Lighting(const LevelPlan& plan) : plan(plan) {}

    Vec3 Ambient(int x, int y) const;
    Vec3 From(const PlanLight& light, int x, int y) const;
    /// The ambient light and all the lamps together.
    Vec3 At(Vec2 point) const;
    static Rect PoolOf(const PlanLight& light);

private:
    /// The floor at the foot of a wall, or the point itself.
    Vec2 GroundBelow(Vec2 point) const;
    bool WallBetween(Vec2 from, Vec2 to) const;

    const LevelPlan& plan;
};
