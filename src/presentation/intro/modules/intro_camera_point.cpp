/*
 * Works out which part of the stage a camera point shows, whether that part leaves the stage, and
 * how to draw it as guides. GetViewRect computes the edges from position and zoom and stores them
 * for CheckBounds, ClampToBounds and Draw. After a change of position or zoom it therefore has to
 * run before the others, and CheckBounds before Draw, which picks its colours by the result.
 */
#include "presentation/intro/modules/intro_camera_point.h"

#include "platform/assets/settings.h"
#include "platform/render/draw_list.h"

namespace {

constexpr float kCloseZoom = 1.5F;
constexpr float kBandHeight = 52;
constexpr float kBandShare = 0.145F;

struct GuideColors {
    Color inside, outside;
};
constexpr GuideColors kFrame{{0, 1, 1, 1}, {1, 0, 0, 1}};
constexpr GuideColors kDiagonals{{1, 0, 1, 0.25F}, {0.75F, 0.5F, 0.25F, 0.25F}};
constexpr GuideColors kSafeBand{{0, 0.75F, 0.75F, 0.5F}, {0.75F, 0.5F, 0.25F, 0.5F}};

/// How far to move so that neither end sticks out.
float Correction(float low, float high, float limit) {
    // Low -350, high 250 and limit 320 give 30, which moves the range to -320 to 280. A range
    // wider than twice the limit cannot fit.
    return std::max(-limit - low, 0.0F) - std::max(high - limit, 0.0F);
}

}  // namespace

void IntroCameraPoint::Declare(Settings& settings) {
    settings.Add("zoom", zoom);
    settings.Add("halfWidth", halfWidth);
    settings.Add("halfHeight", halfHeight);
    settings.Add("guides", guides);
}

void IntroCameraPoint::Start() {
    // Called for the edges it stores, which CheckBounds reads.
    GetViewRect();
    CheckBounds();
}

Vec3 IntroCameraPoint::GetPosition() const {
    return Object().Position();
}

void IntroCameraPoint::SetPosition(Vec3 position) {
    Object().SetPosition(position);
}

Vec2 IntroCameraPoint::GetViewSize() const {
    // A zoom of 0 counts as 1, which avoids a division by zero.
    const float factor = zoom == 0 ? 1 : zoom;
    return {std::trunc(kViewWidth / factor), std::trunc(kViewHeight / factor)};
}

void IntroCameraPoint::UpdateCorners(Vec2 centre, Vec2 size) {
    edges = {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
}

IntroCameraPoint::Edges IntroCameraPoint::GetViewRect() {
    UpdateCorners(Vec2(GetPosition()), GetViewSize());
    return edges;
}

bool IntroCameraPoint::CheckBounds() {
    // The bounds are centred on the origin, so one half size serves both sides. An edge exactly on
    // the limit is inside.
    outOfBounds = std::max(std::abs(edges.left), std::abs(edges.right)) > halfWidth ||
                  std::max(std::abs(edges.bottom), std::abs(edges.top)) > halfHeight;
    return outOfBounds;
}

void IntroCameraPoint::ClampToBounds() {
    // From a zoom of 1.5 on, the vertical limit is 52 less: a half height of 240 leaves 188.
    const Vec2 move(Correction(edges.left, edges.right, halfWidth),
                    Correction(edges.bottom, edges.top, zoom >= kCloseZoom ? halfHeight - kBandHeight : halfHeight));
    // Moving sets the depth to 0; a point that already fits keeps its own.
    if (move != Vec2(0)) SetPosition({Vec2(GetPosition()) + move, 0});
}

void IntroCameraPoint::Draw(DrawList& list) const {
    if (!guides) return;
    list.UseWorldSpace();
    DrawFrame(list);
    DrawDiagonals(list);
    DrawSafeBand(list);
}

void IntroCameraPoint::DrawFrame(DrawList& list) const {
    const Color color = outOfBounds ? kFrame.outside : kFrame.inside;
    for (const float x : {edges.left, edges.right}) list.AddLine({x, edges.bottom}, {x, edges.top}, color);
    for (const float y : {edges.bottom, edges.top}) list.AddLine({edges.left, y}, {edges.right, y}, color);
}

void IntroCameraPoint::DrawDiagonals(DrawList& list) const {
    const Color color = outOfBounds ? kDiagonals.outside : kDiagonals.inside;
    list.AddLine({edges.left, edges.bottom}, {edges.right, edges.top}, color);
    list.AddLine({edges.left, edges.top}, {edges.right, edges.bottom}, color);
}

void IntroCameraPoint::DrawSafeBand(DrawList& list) const {
    const Color color = outOfBounds ? kSafeBand.outside : kSafeBand.inside;
    const float band = kBandShare * (edges.top - edges.bottom);
    for (const float y : {edges.bottom + band, edges.top - band})
        list.AddLine({edges.left, y}, {edges.right, y}, color);
}
