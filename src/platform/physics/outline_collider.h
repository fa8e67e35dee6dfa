#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

/// Triangles, as three positions in `vertices` each.
struct ColliderMesh {
    void Declare(Settings& settings);

    std::vector<Vec2> vertices;
    std::vector<int> triangles;
};

/// How a surface would behave under a solver. Queries take no notice of it.
struct SurfaceMaterial {
    void Declare(Settings& settings);

    float friction = 0.6F;
    float bounciness = 0;
};

/// A collider of any shape, given by the edges around it. Without edges nothing meets it.
class OutlineCollider : public Collider {
public:
    ColliderShape Shape() const final;

    SurfaceMaterial material;

protected:
    /// In the object's own space, as pairs of points.
    virtual std::vector<Vec2> Edges() const = 0;

private:
    mutable std::vector<Vec2> worldEdges;
};

class MeshCollider final : public OutlineCollider {
public:
    const ColliderMesh& Mesh() const { return mesh; }
    void SetMesh(ColliderMesh triangles);

    void Declare(Settings& settings) override;

    bool convex = false;

private:
    std::vector<Vec2> Edges() const override;

    ColliderMesh mesh;
};

class PolygonCollider final : public OutlineCollider {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> outline);

    void Declare(Settings& settings) override;

    int pathCount = 1;

private:
    std::vector<Vec2> Edges() const override;

    std::vector<Vec2> points;
};
