#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/core/named_enum.h"

class Settings;

NAMED_ENUM(AppearanceKind, None = 0, Plain = 1, Clipped = 2, Tiled = 3, Sliced = 4);

/// Sprite settings that a spawner applies to the scenery objects it makes.
struct AppearanceData {
    void Declare(Settings& settings);

    AppearanceKind kind = AppearanceKind::Plain;
    Color color;
    std::string name;
    bool flipX = false;
    bool flipY = false;
    /// Asks for `position` to be applied, once.
    bool setPosition = false;
    Vec3 position;
    Vec2 dimensions;
    /// The point of a tiled or sliced sprite that lies at its object, as shares of its size.
    Vec2 anchor{0.5F, 0.5F};
    Rect clipRect;
    /// Left, bottom, right and top.
    Rect borders;
};
