#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// Every clip is baked at this rate, so the mixer never resamples.
inline constexpr int kSampleRate = 44100;

/// A sound: 16-bit samples in memory, mono or interleaved stereo; or, for music and other long sounds, an Ogg Vorbis
/// stream that a ClipStream decodes as it plays.
struct AudioClip {
    static AudioClip FromSamples(int channels, std::vector<std::int16_t> samples);
    /// Maps a file that ToWav wrote, or an Ogg Vorbis stream of one or two channels at kSampleRate, so that even a
    /// whole tune opens at once. Throws on anything else.
    static AudioClip Open(const std::filesystem::path& file);
    std::string ToWav() const;

    bool IsCompressed() const { return !compressed.empty(); }
    /// The length, in samples of one channel.
    std::size_t GetLength() const { return IsCompressed() ? compressedLength : samples.size() / channels; }

    int channels = 1;
    /// Empty when the clip is compressed.
    std::span<const std::int16_t> samples;
    std::span<const std::byte> compressed;
    std::size_t compressedLength = 0;
    /// Whatever the samples lie in.
    std::shared_ptr<const void> storage;
};
