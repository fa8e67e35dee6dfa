#pragma once

#include <vector>

#include "bake/drawing/canvas.h"
#include "bake/levels/material.h"
#include "session/layout/plan/level_plan.h"

class SpriteLibrary;

/// Paints everything in a level that nobody can stand behind: floors, walls, what hangs and lies on them, shadows
/// and light. It works in level coordinates, y up.
class BackdropPainter {
public:
    BackdropPainter(const LevelPlan& plan, MaterialLibrary& materials, SpriteLibrary& sprites);

    Canvas Paint();

private:
    struct Dab {
        Pixel colour{0, 0, 0, 255};
        float glow = 0;  ///< how far it shines by itself, 0 to 1
    };

    void PaintSurfaces();
    Pixel CapColour(int x, int y);
    Pixel UprightColour(int x, int y);
    void PaintDoorways();
    void PaintAreas();
    void ShadeCorners();
    void CastShadows();
    void PaintSign(const PlanSign& sign);
    /// `corner` is where the picture's top left goes.
    void Stamp(const Canvas& picture, Point corner, PaintedOn on, bool glows);
    Canvas Lit() const;

    Dab& At(int x, int y) { return dabs[static_cast<std::size_t>(y) * kViewWidth + x]; }

    const LevelPlan& plan;
    MaterialLibrary& materials;
    SpriteLibrary& sprites;
    std::vector<Dab> dabs;
};

/// A sprite, flipped if need be, moved so that its origin is at 0 0.
Canvas DrawAtOrigin(SpriteLibrary& sprites, const Node& name, bool flip);
