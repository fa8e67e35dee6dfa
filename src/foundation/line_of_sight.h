#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class GameObject;
struct RayHit;

/// The game's one test of whether something can be seen.
class LineOfSight {
public:
    static constexpr Color kDefaultDebugColor{1, 0.92F, 0.016F};

    /// Whether the target is the first thing on the mask that a ray hits. The ray has no end: `towards` only aims it.
    static bool CanSee(const Ref<GameObject>& target, int layerMask, Vec3 eye, Vec3 towards);
    /// The same, aimed at the target's own position.
    static bool CanSeeFrom(const Ref<GameObject>& target, int layerMask, Vec3 eye);
    static RayHit CastRight(int layerMask, Vec3 start, float distance);

    /// For developers: draws the rays that succeed.
    static void SetDebugDraw(bool draw);
    static void SetDebugColor(Color color);

private:
    static void DrawRay(Vec3 from, Vec3 to, float seconds);

    Color debugColor = kDefaultDebugColor;
    bool debugDraw = false;
};
