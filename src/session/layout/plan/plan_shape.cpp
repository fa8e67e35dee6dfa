/*
 * Reads areas from level settings and tells which pixels they cover. Read collects the parts,
 * calls itself for a hole, and then works out the bounds from the parts alone, so a hole never
 * shrinks them. Covers asks the holes first, which lets a hole win over every part of its own
 * shape.
 */
#include "session/layout/plan/plan_shape.h"

#include "platform/assets/settings.h"
#include "session/layout/plan/node_edit.h"

namespace {

bool EllipseContains(const Rect& ellipse, Vec2 point) {
    // Scaled to a unit circle: with radii 10 and 5, an offset of (6, 3) gives 0.72 and is inside,
    // (8, 4) gives 1.28 and is not.
    const Vec2 offset = (point - ellipse.Centre()) / (ellipse.Size() / 2.0F);
    return glm::dot(offset, offset) <= 1;
}

bool PolygonContains(const std::vector<Vec2>& corners, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2& a = corners[i];
        const Vec2& b = corners[(i + 1) % corners.size()];
        // Counts the edges to the right of the point; an odd number means inside. An edge with
        // both ends at one height fails the first test, so the division never meets a zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

}  // namespace

Rect ReadCorners(const Node& node) {
    const auto corners = ReadAs<std::array<float, 4>>(node);
    if (corners[0] >= corners[2] || corners[1] >= corners[3]) node.Fail("expected [left, bottom, right, top]");
    return Rect::Between({corners[0], corners[1]}, {corners[2], corners[3]});
}

Rect ReadEllipse(const Node& node) {
    const auto numbers = ReadAs<std::vector<float>>(node);
    if (numbers.size() != 3 && numbers.size() != 4) node.Fail("expected [x, y, radius] or [x, y, x radius, y radius]");
    // With three numbers, the last is also the third, so [50, 40, 10] becomes a circle in a box of
    // 20 by 20.
    return Rect::Around({numbers[0], numbers[1]}, 2.0F * Vec2(numbers[2], numbers.back()));
}

PlanShape PlanShape::Read(const Node& node) {
    PlanShape shape;
    for (const Node& item : OneOrMany(node["rect"])) shape.rectangles.push_back(ReadCorners(item));
    for (const Node& item : OneOrMany(node["round"])) shape.ellipses.push_back(ReadEllipse(item));
    // Depth 2, because a single polygon is already a list of points.
    for (const Node& item : OneOrMany(node["poly"], 2)) shape.polygons.push_back(ReadAs<std::vector<Vec2>>(item));
    // A hole may have a hole of its own, which gives that part back to the area.
    if (const Node& hole = node["minus"]) {
        hole.AllowKeys({"rect", "round", "poly", "minus"});
        shape.holes.push_back(Read(hole));
    }

    std::vector<Vec2> corners;
    for (const auto* list : {&shape.rectangles, &shape.ellipses})
        for (const Rect& area : *list) corners.insert(corners.end(), {area.Min(), area.Max()});
    for (const auto& polygon : shape.polygons) corners.insert(corners.end(), polygon.begin(), polygon.end());
    if (corners.empty()) node.Fail("this needs a 'rect', a 'round' or a 'poly'");
    shape.bounds = Rect::Around(corners.front(), {});
    for (const Vec2& corner : corners)
        shape.bounds = Rect::Between(glm::min(shape.bounds.Min(), corner), glm::max(shape.bounds.Max(), corner));
    return shape;
}

bool PlanShape::Covers(int x, int y) const {
    for (const PlanShape& hole : holes)
        if (hole.Covers(x, y)) return false;
    // Pixels are judged by their centres, so a rectangle from 0 to 10 covers pixels 0 to 9.
    const Vec2 point = Vec2(x, y) + 0.5F;
    for (const Rect& rectangle : rectangles)
        if (rectangle.Contains(point)) return true;
    for (const Rect& ellipse : ellipses)
        if (EllipseContains(ellipse, point)) return true;
    for (const auto& polygon : polygons)
        if (PolygonContains(polygon, point)) return true;
    return false;
}
