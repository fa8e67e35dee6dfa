#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Every clip is baked at this rate, so the mixer never resamples.
inline constexpr int kSampleRate = 44100;

/// A sound in memory: 16-bit samples, mono or interleaved stereo.
struct AudioClip {
    /// Reads what ToWav writes, and throws on anything else.
    static AudioClip FromWav(std::string_view bytes);
    std::string ToWav() const;

    /// The length, in samples of one channel.
    std::size_t GetLength() const { return samples.size() / channels; }

    int channels = 1;
    std::vector<std::int16_t> samples;
};
