#pragma once

#include <vector>

#include "platform/core/math.h"

class Node;

constexpr Rect kWholeLevel{0, 0, kViewWidth, kViewHeight};

/// Visits the level's pixels that lie in a rectangle.
template <class Visit>
void ForEachLevelPixel(const Rect& area, Visit visit) {
    const int right = std::min(CeilToInt(area.Max().x), kViewWidth),
              top = std::min(CeilToInt(area.Max().y), kViewHeight);
    for (int y = std::max(FloorToInt(area.y), 0); y < top; ++y)
        for (int x = std::max(FloorToInt(area.x), 0); x < right; ++x) visit(x, y);
}

/// An area of a level: a union of rectangles, ellipses and polygons, less its holes.
struct PlanShape {
    /// From the keys `rect`, `round`, `poly` and `minus` of a map.
    static PlanShape Read(const Node& node);

    bool Covers(int x, int y) const;

    std::vector<Rect> rectangles;
    std::vector<Rect> ellipses;  ///< each given by the rectangle round it
    std::vector<std::vector<Vec2>> polygons;
    std::vector<PlanShape> holes;
    Rect bounds;
};

/// `[left, bottom, right, top]`
Rect ReadCorners(const Node& node);
/// `[x, y, radius]` or `[x, y, x radius, y radius]`, as the rectangle round it.
Rect ReadEllipse(const Node& node);
