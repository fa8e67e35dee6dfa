#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// Every clip is baked at this rate, so the mixer never resamples.
inline constexpr int kSampleRate = 44100;

/// A sound in memory: 16-bit samples, mono or interleaved stereo.
struct AudioClip {
    static AudioClip FromSamples(int channels, std::vector<std::int16_t> samples);
    /// Maps a file that ToWav wrote, so that even a whole tune opens at once. Throws on anything else.
    static AudioClip Open(const std::filesystem::path& file);
    std::string ToWav() const;

    /// The length, in samples of one channel.
    std::size_t GetLength() const { return samples.size() / channels; }

    int channels = 1;
    std::span<const std::int16_t> samples;
    /// Whatever the samples lie in.
    std::shared_ptr<const void> storage;
};
