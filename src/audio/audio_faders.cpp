#include "audio/audio_faders.h"

#include "audio/audio_manager.h"
#include "platform/audio/audio_source.h"

namespace {

constexpr float kRisePerFrame = 0.02F;
constexpr float kFallPerFrame = 0.04F;
/// Keeps rounding from adding a frame to a fade.
constexpr float kCloseEnough = 0.0001F;

}  // namespace

void AudioFadeIn::SetSource(const Ref<AudioSource>& fadedSource, float targetVolume) {
    source = fadedSource;
    target = targetVolume;
}

void AudioFadeIn::Update() {
    if (!source) return;
    source->SetVolume(source->Volume() + kRisePerFrame);
    if (source->Volume() < Clamp01(target) - kCloseEnough) return;
    source->SetVolume(target);
    Destroy();
}

void AudioFadeOut::Init(const Ref<AudioSource>& fadedSource, std::string path) {
    source = fadedSource;
    clipPath = std::move(path);
}

void AudioFadeOut::Update() {
    if (!source) return;
    source->SetVolume(source->Volume() - kFallPerFrame);
    if (source->Volume() > kCloseEnough) return;

    // The clip may have been released and played anew since the fade began.
    AudioManager& audio = AudioManager::Instance();
    const SoundDefinition sound({}, clipPath);
    if (const SoundEntry* entry = audio.FindEntry(sound); entry && entry->source == source) audio.Release(sound);
    Destroy();
}
