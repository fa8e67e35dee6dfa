/*
 * Works out the light on a pixel as its ambient colour plus what each lamp of the plan adds. A
 * lamp adds light only inside its ellipse, and only if the straight line from the ground under the
 * lamp to the ground under the pixel meets no wall. The sum is not capped at 1.
 */
#include "session/layout/plan/lighting.h"

namespace {

constexpr float kPoolFlattening = 0.72F;
constexpr float kBands = 7;
constexpr float kRayStep = 3;

Vec3 Channels(Color colour) {
    return {colour.r, colour.g, colour.b};
}

}  // namespace

Rect Lighting::PoolOf(const PlanLight& light) {
    return Rect::Around(light.at, 2 * light.radius * Vec2(1, kPoolFlattening));
}

Vec3 Lighting::Ambient(int x, int y) const {
    const PlanPixel pixel = plan.floor.At(x, y);
    const Color usual = pixel.indoors ? plan.mood.indoors : plan.mood.outdoors;
    // Only these two surfaces look up a room; the rest take the mood's colour.
    if (pixel.surface != Surface::Floor && pixel.surface != Surface::Face) return Channels(usual);
    return Channels(plan.floor.Rooms()[pixel.room].ambient.value_or(usual));
}

Vec3 Lighting::From(const PlanLight& light, int x, int y) const {
    const Vec2 point = Vec2(x, y) + 0.5F;
    const float distance = glm::length((point - light.at) / (PoolOf(light).Size() / 2.0F));
    if (distance >= 1 || plan.floor.At(x, y).surface == Surface::Cap) return {};
    if (WallBetween(GroundBelow(light.at), GroundBelow(point))) return {};
    // Every other pixel changes band a little early, which dithers the seams.
    const float band = std::floor((1 - distance) * kBands + ((x + y) % 2 == 0 ? 0.9F : 0.65F)) / kBands;
    // Even and odd pixels part at the seams: at distance 0.55 they reach 4.05 and 3.8, so bands
    // 4/7 and 3/7. A band of 0 adds nothing.
    return Channels(light.colour) * light.strength * glm::smoothstep(0.0F, 1.0F, band * 0.9F + 0.05F * std::ceil(band));
}

Vec3 Lighting::At(Vec2 point) const {
    const int x = FloorToInt(point.x), y = FloorToInt(point.y);
    Vec3 sum = Ambient(x, y);
    for (const PlanLight& light : plan.lights) sum += From(light, x, y);
    return sum;
}

Vec2 Lighting::GroundBelow(Vec2 point) const {
    while (plan.floor.At(point).surface == Surface::Cap) point.y -= 1;
    const PlanPixel pixel = plan.floor.At(point);
    return pixel.IsUpright() ? point - Vec2(0, pixel.height + 2) : point;
}

bool Lighting::WallBetween(Vec2 from, Vec2 to) const {
    // Both ends are left out: 10 pixels make 4 steps, so 3 samples 2.5 apart, and 3 pixels or less
    // make none.
    const int steps = CeilToInt(FlatDistance(from, to) / kRayStep);
    for (int step = 1; step < steps; ++step) {
        const Vec2 point = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        if (plan.floor.BlockingAt(FloorToInt(point.x), FloorToInt(point.y)) == Blocking::All) return true;
    }
    return false;
}
