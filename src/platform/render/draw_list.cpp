/*
 * Turns shapes in a drawable's own space into screen quads. They all end in one Add, which tints
 * the colour, maps the corners through the present origin and axes, and drops what cannot show.
 */
#include "platform/render/draw_list.h"

void DrawList::AddPicture(const SheetRef& sheet, const PixelRect& source, const Rect& place, Color color) {
    if (Quad* quad = Add(place, color)) {
        // Only the address is kept, so the sheet reference must outlive the quad.
        quad->sheet = &sheet;
        quad->source = source;
    }
}

void DrawList::AddGlyph(const GlyphStyle& glyph, const Rect& cell, Color color) {
    if (Quad* quad = Add(cell, color)) quad->glyph = glyph;
}

void DrawList::AddRect(const Rect& place, Color color) {
    Add(place, color);
}

void DrawList::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    // The repeated corner folds the quad into a triangle.
    Add({a, b, c, c}, color);
}

void DrawList::AddLine(Vec2 from, Vec2 to, Color color, float width) {
    // Half the width, square to the line: (0, 0) to (10, 0) at width 2 gives a side of (0, 1).
    const Vec2 along = Normalized(to - from), side = Vec2(-along.y, along.x) * width / 2.0F;
    Add({from - side, to - side, to + side, from + side}, color);
}

void DrawList::UseWorldSpace() {
    SetSpace({0, 0}, {1, 0}, {0, 1});
}

void DrawList::SetSpace(Vec2 worldOrigin, Vec2 worldX, Vec2 worldY) {
    origin = view.ToScreen(worldOrigin);
    xAxis = worldX * view.zoom;
    yAxis = worldY * view.zoom;
}

DrawList::Quad* DrawList::Add(const Rect& place, Color color) {
    const Vec2 low = place.Min(), high = place.Max();
    return Add({low, {high.x, low.y}, high, {low.x, high.y}}, color);
}

// The pointer returned holds only until the next quad is added, as the vector may then move.
DrawList::Quad* DrawList::Add(const std::array<Vec2, 4>& corners, Color color) {
    color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    if (color.a <= 0) return nullptr;
    Quad quad{.color = color, .clipArea = clipArea};
    Vec2 low(INFINITY), high(-INFINITY);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        quad.corners[i] = origin + xAxis * corners[i].x + yAxis * corners[i].y;
        low = glm::min(low, quad.corners[i]);
        high = glm::max(high, quad.corners[i]);
    }
    // This also rejects a quad with no width or height.
    const bool visible =
        high.x > std::max(low.x, 0.0F) && high.y > std::max(low.y, 0.0F) && low.x < kViewWidth && low.y < kViewHeight;
    if (!visible) return nullptr;
    // Added along with the quad, so both lists share their indices.
    owners.push_back(drawing);
    return &quads.emplace_back(quad);
}
