/*
 * Computes interpolation, wrapping, stepping and rotation helpers without keeping any state. The
 * angle functions use Wrap to bring degrees into one turn. The vector functions share a
 * normalisation that returns zero for very short input, and LookRotation tests for that zero to
 * catch directions it cannot use.
 */
#include "platform/core/math.h"

namespace {

constexpr float kFullTurn = 360;
constexpr float kShortestDirection = 1e-5F;

template <class Vector>
Vector NormalizedOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : Vector(0);
}

}  // namespace

float InverseLerp(float a, float b, float value) {
    // Equal bounds would divide by zero. Bounds may also descend: from 10 to 0, the value 4 gives
    // -6 / -10 = 0.6.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference of -340 wraps to 20, so the angle rises to 370; the result is
    // not wrapped again.
    float turn = Wrap(b - a, kFullTurn);
    if (turn > kFullTurn / 2) turn -= kFullTurn;
    return a + turn * Clamp01(t);
}

float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped at 360 becomes 360 in a float, and is
    // returned as 0.
    return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when `maxStep` is negative, as the first test then fails and the
    // division would be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // Passes through p1 at t = 0 and p2 at t = 1; t is not clamped.
    return 0.5F * (2.0F * p1 + (p2 - p0) * t + (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) * t * t +
                   (3.0F * (p1 - p2) + p3 - p0) * t * t * t);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    const Quat roll = glm::angleAxis(angles.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kGimbalLock = 0.99999F;
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinPitch = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    Vec3 angles{std::asin(std::clamp(sinPitch, -1.0F, 1.0F)), 0, 0};
    if (std::abs(sinPitch) < kGimbalLock) {
        angles.y = std::atan2(m[2][0], m[2][2]);
        angles.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis, so z stays 0 and y takes
        // the whole turn.
        angles.y = std::atan2(-m[0][2], m[0][0]);
    }
    angles = glm::degrees(angles);
    return {Wrap(angles.x, kFullTurn), Wrap(angles.y, kFullTurn), Wrap(angles.z, kFullTurn)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward`, so another axis stands in: for both (0, 1, 0), the x axis is
    // used and gives (0, 0, 1).
    if (x == Vec3(0)) x = Normalized(glm::cross(z.x == 0 ? Vec3(1, 0, 0) : Vec3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}
