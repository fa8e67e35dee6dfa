#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/core/named_enum.h"
#include "platform/render/anchor.h"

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
    /// Of a tiled or sliced sprite.
    Anchor anchor = Anchor::Center;
    Rect clipRect;
    /// Left, bottom, right and top.
    Rect borders;
    /// Carried along with the record; nothing reads them.
    bool spareFlagA = false;
    bool spareFlagB = false;
};
