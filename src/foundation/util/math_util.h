#pragma once

#include <any>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

class MathUtil {
public:
    /// Whole frames.
    static int SecondsToFrames(float seconds);
    static float FramesToSeconds(int frames);
    /// Throws unless the text is pairs of hexadecimal digits.
    static std::vector<std::uint8_t> HexToBytes(std::string_view text);

    // Each throws when the value holds another type.
    static std::int64_t ToLong(const std::any& value) { return std::any_cast<std::int64_t>(value); }
    static double ToDouble(const std::any& value) { return std::any_cast<double>(value); }
    static bool ToBool(const std::any& value) { return std::any_cast<bool>(value); }
    static std::optional<std::string> ToText(const std::any& value);

    /// Degrees from 0 to 360, anticlockwise from the -x direction.
    static float AngleTo(Vec2 from, Vec2 to);
    /// Degrees, clockwise from the -y direction.
    static float BearingTo(Vec2 from, Vec2 to);
    /// Both ends included.
    template <class Number>
    static bool InRange(Number value, Number min, Number max) {
        return min <= value && value <= max;
    }

    /// Rolls 0..99 and picks evenly among the values whose chance reaches the roll; when none does, the likeliest.
    static int PickByChance(std::span<const int> values, std::span<const int> chances);
};

class VectorUtil {
public:
    static Vec2 MakeVector2(float x, float y) { return {x, y}; }
    static Vec2 Scale2(Vec2 a, Vec2 b) { return a * b; }
    static Vec2 Divide2(Vec2 a, Vec2 b) { return a / b; }
    static Vec2 OffsetX2(Vec2 v, float offset) { return {v.x + offset, v.y}; }
    static Vec2 OffsetY2(Vec2 v, float offset) { return {v.x, v.y + offset}; }
    static Vec3 Scale3(Vec3 a, Vec3 b) { return a * b; }
    static Vec3 OffsetX(Vec3 v, float offset) { return {v.x + offset, v.y, v.z}; }
    static Vec3 OffsetY(Vec3 v, float offset) { return {v.x, v.y + offset, v.z}; }
    static Vec3 OffsetZ(Vec3 v, float offset) { return {v.x, v.y, v.z + offset}; }
};

class TransformUtil {
public:
    /// True when an odd number of axes is flipped.
    static bool IsMirrored(const glm::mat4& matrix);
    template <class T>
    static T PassThroughA(T value) {
        return value;
    }
    template <class T>
    static T PassThroughB(T value) {
        return value;
    }
};
