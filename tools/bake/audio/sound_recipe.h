#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// A value over a layer's length: one number, or several at equal distances that it glides through.
using Sweep = std::vector<float>;

/// That of a filter without a bump at its cutoff.
inline constexpr float kFlatResonance = 0.707F;

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise, Crackle };

/// A slow oscillation of pitch or volume.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// One oscillator with its envelope and filters. Times are seconds, pitches hertz. See docs/content.md.
struct SoundLayer {
    Wave wave = Wave::Sine;
    Sweep pitch = {440};
    /// The pitch steps from value to value and does not glide.
    bool stepped = false;
    /// Multiples of the pitch that sound together; uneven ones ring like metal.
    std::vector<float> partials = {1};
    float fmRatio = 1;
    Sweep fmDepth;
    Wobble vibrato;
    Wobble tremolo;

    float start = 0;
    /// Without a length the layer lasts for the whole of a loop, and joins up with itself.
    std::optional<float> length;
    float attack = 0.002F;
    /// How sharply it dies away: the number of decibels lost by its end.
    float decay = 0;
    Sweep gain = {1};

    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = kFlatResonance;
    float drive = 0;
    /// Holds samples at this rate, for the grain of a cheap loudspeaker.
    float crush = 0;

    int repeats = 1;
    /// These three sweep across the repeats.
    Sweep repeatEvery = {0.1F};
    Sweep repeatGain = {1};
    Sweep repeatSemitones = {0};
    /// 0..1: how far each repeat strays in time, volume and pitch.
    float scatter = 0;
};

/// A sound effect, as written in content/sounds.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    std::optional<float> loop;
    /// The loudest sample, in decibels below full scale.
    float peak = -1;
    float drive = 0;
    float echoDelay = 0;
    float echoFeedback = 0;
    /// 0..1: from dry to a large hall.
    float room = 0;
    std::uint32_t seed = 1;
};
