/*
 * Turns a clip into interleaved floats, scaling 16-bit samples directly and reading compressed
 * ones through a stream.
 */
#include "support/clip_samples.h"

#include "platform/audio/clip_stream.h"

std::vector<float> SamplesOf(const std::shared_ptr<const AudioClip>& clip) {
    constexpr float kFullScale = 32768;
    std::vector<float> samples;
    samples.reserve(clip->GetLength() * clip->channels);
    if (!clip->IsCompressed()) {
        for (const std::int16_t sample : clip->samples) samples.push_back(sample / kFullScale);
        return samples;
    }
    constexpr std::size_t kChunk = 4096;
    ClipStream stream(clip);
    const float* const* channels = nullptr;
    // The position counts frames, not floats: with 2 channels, 8192 floats held make the next read
    // start at 4096. A read of 0 ends the loop.
    for (std::size_t count = 0; (count = stream.Read(samples.size() / clip->channels, kChunk, channels)) > 0;) {
        for (std::size_t i = 0; i < count; ++i)
            for (int channel = 0; channel < clip->channels; ++channel) samples.push_back(channels[channel][i]);
    }
    return samples;
}
