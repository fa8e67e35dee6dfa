/*
 * Turns a 64-bit state into whole numbers and floats. Each draw advances the state once, so adding
 * or removing a draw changes all that follow from the same generator.
 */
#include "platform/core/random.h"

#include "platform/core/service.h"

// SplitMix64: neighbouring seeds give unrelated streams.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31U);
}

int RandomGenerator::Range(int low, int high) {
    // Returns without a draw, and keeps the modulo below from dividing by zero.
    if (low == high) return low;
    // In 64 bits the widest int range cannot overflow. Reversed bounds count down: Range(5, 2)
    // gives 5, 4 or 3.
    const std::int64_t span = static_cast<std::int64_t>(high) - low;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

float RandomGenerator::Range(float low, float high) {
    return low + (high - low) * Value();
}

float RandomGenerator::Value() {
    // 24 bits are as many as a float holds exactly.
    constexpr std::uint64_t kSteps = (1U << 24U) - 1;
    return static_cast<float>(Next() & kSteps) / static_cast<float>(kSteps);
}

RandomGenerator& Random::Generator() {
    return Service<RandomGenerator>();
}
