#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Listens to the default microphone for as long as it lives. Without one it hears nothing.
class MicrophoneDevice {
public:
    MicrophoneDevice();
    ~MicrophoneDevice();
    MicrophoneDevice(const MicrophoneDevice&) = delete;
    MicrophoneDevice& operator=(const MicrophoneDevice&) = delete;

    /// Adds what it has heard since the last call to one frame of the mixer's output.
    void MixInto(std::span<float> samples);

private:
    bool started = false;
    std::uint32_t device = 0;
    std::vector<float> heard;
};
