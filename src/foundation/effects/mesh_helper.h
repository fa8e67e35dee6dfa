#pragma once

#include <vector>

#include "platform/render/drawable.h"

/// Flat triangles in one colour: `MeshHelper: {vertices: [[0, 0], [4, 0], [0, 4]], triangles: [0, 1, 2]}`.
class MeshHelper final : public Drawable {
public:
    void Declare(Settings& settings) override;
    void Validate(const Node& where) override;

    /// Only has an effect before the component starts.
    void SetGeometry(std::vector<Vec3> corners, std::vector<int> indices);
    void ApplyScale();
    void Forget();

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

    /// A change shows before the frame is drawn.
    Vec3 scale{1};

private:
    void Start() override;
    void LateUpdate() override;

    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    /// Three corners for each triangle: as they were at the start, and scaled.
    std::vector<Vec2> unscaledMesh;
    std::vector<Vec2> mesh;
    Vec3 appliedScale;
};
