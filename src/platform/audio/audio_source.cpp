/*
 * Steers one Voice that it shares with the mixer: Play hands it over, while the other calls just
 * change its fields, which the mixer picks up at its next Advance.
 */
#include "platform/audio/audio_source.h"

#include "platform/assets/settings.h"
#include "platform/audio/audio.h"

void AudioSource::Declare(Settings& settings) {
    settings.Add("clip", clipPath);
    settings.Add("volume", voice->volume);
    settings.Add("loop", voice->loop);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    voice->clip = std::move(clip);
}

void AudioSource::Play() {
    if (!IsLive()) return;
    // Tested before Start sets the state to Playing. Calling Play during playback therefore starts
    // over.
    if (voice->state != Voice::State::Paused) voice->position = 0;
    Audio::GetMixer().Start(voice);
}

void AudioSource::Pause() {
    if (IsPlaying()) voice->state = Voice::State::Paused;
}

void AudioSource::Stop() {
    voice->state = Voice::State::Stopped;
}

void AudioSource::SetVolume(float volume) {
    voice->volume = Clamp01(volume);
}

void AudioSource::OnEnable() {
    if (clipPath.empty()) return;
    // SetClip also stops the voice, so enabling begins at the start.
    SetClip(Audio::LoadClip(clipPath));
    Play();
}
