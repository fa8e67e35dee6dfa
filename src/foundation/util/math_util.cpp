/*
 * Stateless helpers for frame times, hexadecimal text, angles, weighted picks and mirrored
 * matrices. Both angle methods start from DegreesFromRight and differ in where they put zero and
 * which way they turn. Bad arguments to HexToBytes and PickByChance end in an exception.
 */
#include "foundation/util/math_util.h"

#include <charconv>
#include <stdexcept>

#include "platform/core/random.h"
#include "platform/core/time.h"

namespace {

constexpr int kHexadecimal = 16;
constexpr int kCertain = 100;

// Between -180 and 180, anticlockwise from +x; two equal points give 0.
float DegreesFromRight(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

}  // namespace

int MathUtil::SecondsToFrames(float seconds) {
    return FloorToInt(seconds * Time::kFramesPerSecond);
}

float MathUtil::FramesToSeconds(int frames) {
    return static_cast<float>(frames) / Time::kFramesPerSecond;
}

std::vector<std::uint8_t> MathUtil::HexToBytes(std::string_view text) {
    if (text.size() % 2 != 0) throw std::invalid_argument("hexadecimal digits come in pairs");
    std::vector<std::uint8_t> bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = &text[2 * i];
        // Both characters must be consumed: in "1g" from_chars accepts the 1 and stops early,
        // which only the end pointer shows.
        if (std::from_chars(pair, pair + 2, bytes[i], kHexadecimal).ptr != pair + 2) {
            throw std::invalid_argument("not a hexadecimal digit");
        }
    }
    return bytes;
}

std::optional<std::string> MathUtil::ToText(const std::any& value) {
    return value.has_value() ? std::optional(std::any_cast<std::string>(value)) : std::nullopt;
}

float MathUtil::AngleTo(Vec2 from, Vec2 to) {
    return DegreesFromRight(from, to) + 180;
}

float MathUtil::BearingTo(Vec2 from, Vec2 to) {
    // The difference runs from -450 to -90 and fmod keeps its sign, so abs reverses the turn.
    // Towards -x it is 180 - 270 = -90, giving 90; towards +x it is 270.
    return std::abs(std::fmod(DegreesFromRight(from, to) - 270, 360.0F));
}

int MathUtil::PickByChance(std::span<const int> values, std::span<const int> chances) {
    if (chances.size() < values.size()) throw std::invalid_argument("every value needs a chance");
    const int roll = Random::Range(0, kCertain);
    std::vector<int> candidates;
    int likeliest = 0;
    int bestChance = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (chances[i] >= roll) candidates.push_back(values[i]);
        // On a tie the later value wins. With chances 30 and 60, a roll of 20 admits both, 50 just
        // the second, and 80 neither, so the second is returned as likeliest. Without values the
        // result is 0.
        if (chances[i] < bestChance) continue;
        likeliest = values[i];
        bestChance = chances[i];
    }
    return candidates.empty() ? likeliest : Random::Pick(candidates);
}

bool TransformUtil::IsMirrored(const glm::mat4& matrix) {
    // The sign of the triple product of the axes: scaling by (-1, 1, 1) gives -1, while (-1, -1,
    // 1) gives 1.
    return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}
