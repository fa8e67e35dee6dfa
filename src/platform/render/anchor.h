#pragma once

#include "platform/core/math.h"
#include "platform/core/named_enum.h"

/// The point of a box that sits at its object's position.
NAMED_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// That point as a share of the box, from its lower left corner.
inline Vec2 PivotOf(Anchor anchor) {
    const int column = ToInt(anchor) % 3;
    const int row = ToInt(anchor) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

inline Rect AnchoredBox(Anchor anchor, Vec2 size) {
    const Vec2 corner = -PivotOf(anchor) * size;
    return {corner.x, corner.y, size.x, size.y};
}
