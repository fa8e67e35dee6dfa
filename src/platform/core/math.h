#pragma once

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// All three start as zero or identity. `Vec2(v)` drops z; `Vec3(v, z)` adds it.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

/// The one space of levels, HUD and menus: origin bottom-left, y up.
inline constexpr int kViewWidth = 640;
inline constexpr int kViewHeight = 360;

/// An axis-aligned rectangle, given by its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    static Rect Between(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    Rect Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Vec2 Nearest(Vec2 p) const { return {std::clamp(p.x, x, x + width), std::clamp(p.y, y, y + height)}; }
    /// Edges count as inside.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& other) const {
        return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height &&
               other.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// All of the one space: the screen, and the extent of a level.
inline constexpr Rect kWholeView{0, 0, kViewWidth, kViewHeight};

/// Channels from 0 to 1; opaque white unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        constexpr float kFull = 255;
        return {static_cast<float>(r) / kFull, static_cast<float>(g) / kFull, static_cast<float>(b) / kFull,
                static_cast<float>(a) / kFull};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

// Interpolation clamps t to 0..1.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
float InverseLerp(float a, float b, float value);
/// Degrees, the short way round.
float LerpAngle(float a, float b, float t);

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
/// Wraps into [0, length).
float Wrap(float value, float length);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// Distance in the plane of play; z is only draw order.
inline float FlatDistance(Vec2 a, Vec2 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

/// Degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +z to `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
