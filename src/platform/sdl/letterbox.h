#pragma once

#include "platform/core/math.h"
#include "platform/render/image.h"

/// The largest centred area of a surface that has the game's proportions.
struct Letterbox {
    Letterbox(int width, int height)
        : scale(std::max(std::min(static_cast<float>(width) / kViewWidth, static_cast<float>(height) / kViewHeight),
                         1e-3F)) {
        area.width = RoundToInt(kViewWidth * scale);
        area.height = RoundToInt(kViewHeight * scale);
        area.x = (width - area.width) / 2;
        area.y = (height - area.height) / 2;
    }

    /// Between screen units (y up) and the surface's pixels (y down).
    Vec2 ToPixels(Vec2 screen) const { return {area.x + screen.x * scale, area.Bottom() - screen.y * scale}; }
    Vec2 ToScreen(Vec2 pixels) const { return Vec2(pixels.x - area.x, area.Bottom() - pixels.y) / scale; }

    float scale;
    PixelRect area;
};
