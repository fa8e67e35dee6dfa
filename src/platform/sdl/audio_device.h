#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/mixer.h"

/// Sends a mixer's output to the sound card for as long as it lives. Without a sound card it does nothing.
class AudioDevice final : public AudioSink {
public:
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void Write(std::span<const float> samples) override;

private:
    void Queue(std::span<const float> samples);

    Mixer& mixer;
    bool started = false;
    std::uint32_t device = 0;
    std::vector<float> stretched;
};
