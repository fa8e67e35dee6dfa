/*
 * Lets SDL queue recorded samples in the mixer's own format, and takes them out one frame at a
 * time in MixInto, so no audio callback is needed. A device of 0 means that none is open.
 */
#include "platform/sdl/microphone_device.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/core/log.h"

namespace {

constexpr int kDeviceBufferSamples = 512;
/// In frames. With more than this in hand, the voice would be heard late.
constexpr std::size_t kLongestBacklog = 12;

}  // namespace

MicrophoneDevice::MicrophoneDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::kChannels;
    wanted.samples = kDeviceBufferSamples;
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With no changes allowed, SDL converts whatever the hardware delivers to the wanted format.
    if (started) device = SDL_OpenAudioDevice(nullptr, /*iscapture=*/1, &wanted, nullptr, 0);
    if (device == 0) {
        Log::Warning("Recording without a microphone: {}", SDL_GetError());
        return;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device, 0);
}

MicrophoneDevice::~MicrophoneDevice() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MicrophoneDevice::MixInto(std::span<float> samples) {
    const std::size_t queued = device != 0 ? SDL_GetQueuedAudioSize(device) : 0;
    // Less than a whole frame stays queued for a later call.
    if (queued < samples.size_bytes()) return;
    heard.resize(samples.size());
    SDL_DequeueAudio(device, heard.data(), samples.size_bytes());
    // The frame just taken is still heard; the rest is dropped to catch up.
    if (queued > kLongestBacklog * samples.size_bytes()) SDL_ClearQueuedAudio(device);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::clamp(samples[i] + heard[i], -1.0F, 1.0F);
}
