#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/render/font.h"
#include "platform/render/sprite_sheet.h"

/// How one character is drawn.
struct GlyphStyle {
    /// `Halo` is the glyph thickened all round, to lie beneath it.
    enum class Stroke : unsigned char { Plain, Halo };

    char32_t code = 0;
    Font font = Font::Default;
    unsigned char cells = 1;
    bool bold = false;
    Stroke stroke = Stroke::Plain;
};

class Drawable;

/// One frame's picture as a list of quads in screen units, back to front. Drawables fill it; a device paints it.
class DrawList {
public:
    struct Quad {
        /// Bottom left, bottom right, top right and top left of what is shown.
        std::array<Vec2, 4> corners;
        Color color;
        /// A part of a sheet, a glyph, or with neither plain colour.
        const SheetRef* sheet = nullptr;
        PixelRect source;
        GlyphStyle glyph;
        /// A position in `ClipAreas`, or -1.
        int clipArea = -1;
    };

    // Positions are in the space of the object being drawn. A negative width or height mirrors.
    void AddPicture(const SheetRef& sheet, const PixelRect& source, const Rect& place, Color color);
    void AddGlyph(const GlyphStyle& glyph, const Rect& cell, Color color);
    void AddRect(const Rect& place, Color color);
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    void AddLine(Vec2 from, Vec2 to, Color color, float width = 1);
    /// From here on the present drawable gives world positions.
    void UseWorldSpace();

    const std::vector<Quad>& Quads() const { return quads; }
    const std::vector<Rect>& ClipAreas() const { return clipAreas; }
    /// Beside each quad, the drawable that added it (null outside a composed scene), for checks of what covers what.
    const std::vector<const Drawable*>& Owners() const { return owners; }
    Color Background() const { return background; }

private:
    friend class SceneComposer;

    void SetSpace(Vec2 worldOrigin, Vec2 worldX, Vec2 worldY);
    /// Null when the quad is off screen or invisible.
    Quad* Add(const std::array<Vec2, 4>& corners, Color color);
    Quad* Add(const Rect& place, Color color);

    std::vector<Quad> quads;
    std::vector<Rect> clipAreas;
    std::vector<const Drawable*> owners;
    const Drawable* drawing = nullptr;
    Color background;
    /// That of the present drawable's material.
    Color tint;
    View view;
    Vec2 origin, xAxis, yAxis;
    int clipArea = -1;
};
