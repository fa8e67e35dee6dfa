/*
 * Builds collider shapes from loose edges: the border of a triangle mesh or a closed ring of
 * points. Shape takes them from Edges and moves them into world space.
 */
#include "platform/physics/outline_collider.h"

#include <set>

#include "platform/assets/settings.h"

void ColliderMesh::Declare(Settings& settings) {
    settings.Add("vertices", vertices);
    settings.Add("triangles", triangles);
}

void SurfaceMaterial::Declare(Settings& settings) {
    settings.Add("friction", friction);
    settings.Add("bounciness", bounciness);
}

ColliderShape OutlineCollider::Shape() const {
    // The returned shape points at this member, so a later call also changes the edges seen by
    // shapes handed out before.
    worldEdges = Edges();
    for (Vec2& point : worldEdges) point = Object().TransformPoint(Center() + Vec3(point, 0));
    // Without edges the bounds shrink to the object's position.
    Vec2 low = worldEdges.empty() ? Vec2(Object().Position()) : worldEdges.front();
    Vec2 high = low;
    for (const Vec2& point : worldEdges) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {.bounds = Rect::Between(low, high), .edges = &worldEdges};
}

void MeshCollider::SetMesh(ColliderMesh triangles) {
    mesh = std::move(triangles);
    OnMoved();
}

std::vector<Vec2> MeshCollider::Edges() const {
    // An edge that two triangles share lies inside.
    std::set<std::pair<int, int>> border;
    // Leftover indices that make no whole triangle are ignored.
    for (std::size_t i = 0; i < mesh.triangles.size() / 3 * 3; ++i) {
        // Ordering the two ends makes a shared edge match in either direction. Triangles 0 1 2 and
        // 2 1 3 cancel 1-2 and keep the other four.
        const std::pair<int, int> edge = std::minmax(mesh.triangles[i], mesh.triangles[i % 3 == 2 ? i - 2 : i + 1]);
        if (border.erase(edge) == 0) border.insert(edge);
    }
    std::vector<Vec2> edges;
    for (const auto& [from, to] : border) edges.insert(edges.end(), {mesh.vertices.at(from), mesh.vertices.at(to)});
    return edges;
}

void MeshCollider::Declare(Settings& settings) {
    settings.Add("mesh", mesh);
    Collider::Declare(settings);
}

void PolygonCollider::SetPoints(std::vector<Vec2> outline) {
    points = std::move(outline);
    OnMoved();
}

std::vector<Vec2> PolygonCollider::Edges() const {
    std::vector<Vec2> edges;
    // The last point joins the first, closing the ring.
    for (std::size_t i = 0; i < points.size(); ++i)
        edges.insert(edges.end(), {points[i], points[(i + 1) % points.size()]});
    return edges;
}

void PolygonCollider::Declare(Settings& settings) {
    settings.Add("points", points);
    Collider::Declare(settings);
}
