#pragma once

#include <vector>

#include "platform/physics/outline_collider.h"

/// Which pixels are solid, as mask[row][column] with row 0 at the bottom.
using PixelMask = std::vector<std::vector<bool>>;

/// Turns the solid parts of a picture into outlines and triangles. Holes are filled.
class OutlineTracer {
public:
    struct Island {
        /// Its lowest pixel, and of those the leftmost.
        int column = 0;
        int row = 0;
        int pixels = 0;
    };
    using Outline = std::vector<Vec2>;

    /// The largest first. Pixels that only touch at a corner are not joined.
    static std::vector<Island> FindIslands(const PixelMask& mask);
    /// The corners of its border, anticlockwise, in pixels.
    static Outline Trace(const PixelMask& mask, const Island& island);
    /// Drops the corners that matter least.
    Outline Simplify(Outline outline) const;
    /// Takes an anticlockwise outline, and places it by `scale` and `offset`.
    ColliderMesh Triangulate(const Outline& outline) const;

    /// A corner that stands out by no more than this many pixels is always dropped.
    float tolerance = 0;
    int maxPoints = 20;
    /// Drops every corner that turns inwards.
    bool convex = false;
    Vec2 scale{1, 1};
    /// Applied before the scale.
    Vec2 offset;
};
