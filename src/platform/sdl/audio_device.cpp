#include "platform/sdl/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace {

constexpr int kDeviceBufferSamples = 512;
/// Sound kept in hand, so that a late frame leaves no gap.
constexpr int kTargetQueue = 3 * Mixer::kSamplesPerFrame;
constexpr int kMaxQueue = 10 * Mixer::kSamplesPerFrame;
/// The most that a frame is stretched or squeezed by: under a twentieth of a semitone.
constexpr int kMaxCorrection = 2;

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) : mixer(mixer) {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::kChannels;
    wanted.samples = kDeviceBufferSamples;
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device, 0);
    mixer.AddSink(*this);
}

AudioDevice::~AudioDevice() {
    mixer.RemoveSink(*this);
    if (device != 0) SDL_CloseAudioDevice(device);
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Write(std::span<const float> samples) {
    int queued = static_cast<int>(SDL_GetQueuedAudioSize(device) / (sizeof(float) * Mixer::kChannels));
    if (queued > kMaxQueue) return;
    if (queued == 0) {
        // After a stall, one clean gap is better than a stutter on every frame.
        queued = kTargetQueue;
        stretched.assign(static_cast<std::size_t>(queued) * Mixer::kChannels, 0.0F);
        Queue(stretched);
    }

    // The card's clock and the game's drift apart; an inaudible change of speed holds the queue near its target.
    const int length = static_cast<int>(samples.size()) / Mixer::kChannels;
    const int newLength =
        length + std::clamp((kTargetQueue - queued) / Mixer::kSamplesPerFrame, -kMaxCorrection, kMaxCorrection);
    stretched.clear();
    for (int i = 0; i < newLength; ++i) {
        const float position = static_cast<float>(i * (length - 1)) / static_cast<float>(newLength - 1);
        const int before = std::min(static_cast<int>(position), length - 2);
        for (int channel = 0; channel < Mixer::kChannels; ++channel) {
            const int at = before * Mixer::kChannels + channel;
            stretched.push_back(
                std::lerp(samples[at], samples[at + Mixer::kChannels], position - static_cast<float>(before)));
        }
    }
    Queue(stretched);
}

void AudioDevice::Queue(std::span<const float> samples) {
    SDL_QueueAudio(device, samples.data(), samples.size_bytes());
}
