#pragma once

#include <cstdint>

#include "platform/core/math.h"

/// A small generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed = 0) : state(static_cast<std::uint64_t>(seed)) {}

    /// From `low` up to but excluding `high`; equal bounds give the bound.
    int Range(int low, int high);
    /// Both ends included.
    float Range(float low, float high);
    /// 0 to 1, both included.
    float Value();

    std::uint64_t State() const { return state; }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The game's shared generator. Whatever is only for show and must not disturb it keeps a RandomGenerator of its own.
class Random {
public:
    static void Seed(std::int64_t seed) { Generator() = RandomGenerator(seed); }
    static int Range(int low, int high) { return Generator().Range(low, high); }
    static float Range(float low, float high) { return Generator().Range(low, high); }
    static float Value() { return Generator().Value(); }

    /// One element of a list that is not empty.
    template <class List>
    static const auto& Pick(const List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    static RandomGenerator& Generator();
};
