#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_stream.h"

/// Receives the mix, one frame's worth at a time: the sound device, the recorder, a test.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    /// Interleaved stereo at kSampleRate, within -1..1.
    virtual void Write(std::span<const float> samples) = 0;
};

/// One playing position in one clip.
struct Voice {
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<const AudioClip> clip;
    State state = State::Stopped;
    std::size_t position = 0;
    bool loop = false;
    float volume = 1.0F;
    /// The volume at the end of the last frame; changes glide from here so that they do not click.
    float mixedVolume = 1.0F;
    /// Decodes a compressed clip while the voice is heard.
    std::unique_ptr<ClipStream> stream;
};

/// Adds up the playing voices. It advances with the game's frames and not with a device's clock, so whether a sound is
/// still playing is the same on every machine, with or without a sound card.
class Mixer {
public:
    static constexpr int kChannels = 2;
    static constexpr int kSamplesPerFrame = kSampleRate / 60;

    /// Plays the voice from its position. The mixer keeps it until it ends, stops or pauses.
    void Start(const std::shared_ptr<Voice>& voice);
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume);

    /// Moves every voice on by one frame. Samples are computed only when there is a sink to hear them.
    void Advance();

    /// The sink must be removed before it is destroyed.
    void AddSink(AudioSink& sink) { sinks.push_back(&sink); }
    void RemoveSink(AudioSink& sink) { std::erase(sinks, &sink); }

    /// Applied to the sum of the voices, ahead of the limiter that keeps it from clipping.
    void SetMasterGain(float gain) { masterGain = gain; }

private:
    void MixVoice(Voice& voice);
    void Limit();

    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<AudioSink*> sinks;
    std::array<float, kSamplesPerFrame * kChannels> block{};
    float masterGain = 1.0F;
    float limiterGain = 1.0F;
};
