/*
 * Expands an indexed triangle list into a flat list of 2D corners and draws each run of three in
 * one colour. Start copies the indexed vertices into unscaledMesh, ApplyScale derives mesh from
 * that copy, and LocalBounds and Draw read only mesh. LateUpdate rebuilds mesh once scale has
 * moved away from appliedScale.
 */
#include "foundation/effects/mesh_helper.h"

#include "foundation/util/rect_util.h"
#include "platform/assets/settings.h"
#include "platform/render/draw_list.h"

namespace {

/// As far apart as the engine's vectors must be to count as different.
constexpr float kSmallestSquaredChange = 9.9999994e-11F;

}  // namespace

void MeshHelper::Declare(Settings& settings) {
    settings.Add("vertices", vertices);
    settings.Add("triangles", triangles);
    settings.Add("scale", scale);
    Drawable::Declare(settings);
}

void MeshHelper::Validate(const Node& where) {
    if (triangles.size() % 3 != 0) where.Fail("each triangle takes three numbers");
    for (const int index : triangles) {
        if (index < 0 || index >= std::ssize(vertices)) where.Fail("there is no vertex " + std::to_string(index));
    }
}

void MeshHelper::SetGeometry(std::vector<Vec3> corners, std::vector<int> indices) {
    vertices = std::move(corners);
    triangles = std::move(indices);
}

void MeshHelper::Start() {
    for (const int index : triangles) unscaledMesh.emplace_back(vertices.at(index));
    ApplyScale();
}

void MeshHelper::LateUpdate() {
    if (glm::dot(scale - appliedScale, scale - appliedScale) >= kSmallestSquaredChange) ApplyScale();
}

void MeshHelper::ApplyScale() {
    // Starting again from the unscaled corners keeps scales from compounding: going from 2 to 3
    // gives three times the original size, not six.
    mesh = unscaledMesh;
    for (Vec2& corner : mesh) corner *= Vec2(scale);
    appliedScale = scale;
}

void MeshHelper::Forget() {
    SetGeometry({}, {});
    unscaledMesh.clear();
    mesh.clear();
}

Rect MeshHelper::LocalBounds() const {
    // Seeding with the first corner keeps the origin out of the bounds of a mesh that lies away
    // from it.
    Rect bounds = mesh.empty() ? Rect{} : Rect::Around(mesh.front(), {});
    for (const Vec2& corner : mesh) bounds = Enclosing(bounds, Rect::Around(corner, {}));
    return bounds;
}

void MeshHelper::Draw(DrawList& list) const {
    // Written as i + 2 because size() - 2 would wrap around on an empty mesh.
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3)
        list.AddTriangle(mesh[i], mesh[i + 1], mesh[i + 2], GetColor());
}
