#pragma once

#include "platform/core/math.h"

/// Converts between the level, the fixed reference space and the HUD while the camera is zoomed.
class TouchCamera {
public:
    static void Init();

    /// The point of the level that shows at a point of the reference space.
    static Vec2 ReferenceToWorld(Vec2 point);
    /// A point of the level as a fraction of the visible view.
    static Vec2 WorldToViewNormalized(Vec2 point);
};
