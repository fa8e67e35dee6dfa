#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullScale = 32768.0F;
constexpr float kLimiterCeiling = 0.98F;
constexpr float kLimiterRecoverySeconds = 0.25F;

void MoveOn(Voice& voice) {
    const std::size_t length = voice.clip->GetLength();
    voice.mixedVolume = voice.volume;
    voice.position += Mixer::kSamplesPerFrame;
    if (voice.loop) {
        voice.position %= length;
    } else if (voice.position >= length) {
        voice.position = 0;
        voice.state = Voice::State::Stopped;
    }
}

}  // namespace

void Mixer::Start(const std::shared_ptr<Voice>& voice) {
    if (!voice->clip || voice->clip->GetLength() == 0) return;
    voice->state = Voice::State::Playing;
    voice->mixedVolume = voice->volume;
    if (std::find(voices.begin(), voices.end(), voice) == voices.end()) voices.push_back(voice);
}

void Mixer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    Start(std::make_shared<Voice>(Voice{.clip = std::move(clip), .volume = std::clamp(volume, 0.0F, 1.0F)}));
}

void Mixer::Advance() {
    std::erase_if(voices, [](const auto& voice) { return voice->state != Voice::State::Playing; });
    if (!sinks.empty()) {
        block.fill(0.0F);
        for (const auto& voice : voices) MixVoice(*voice);
        Limit();
        // Backwards, so that a sink may remove itself.
        for (std::size_t i = sinks.size(); i-- > 0;) sinks[i]->Write(block);
    }
    for (const auto& voice : voices) MoveOn(*voice);
}

void Mixer::MixVoice(const Voice& voice) {
    const AudioClip& clip = *voice.clip;
    const std::size_t length = clip.GetLength();
    const float glide = (voice.volume - voice.mixedVolume) / kSamplesPerFrame;
    std::size_t position = voice.position;
    for (int i = 0; i < kSamplesPerFrame; ++i, ++position) {
        if (position == length) {
            if (!voice.loop) return;
            position = 0;
        }
        const float gain = (voice.mixedVolume + glide * static_cast<float>(i)) / kFullScale;
        const std::int16_t* sample = &clip.samples[position * clip.channels];
        block[i * kChannels] += gain * sample[0];
        block[i * kChannels + 1] += gain * sample[clip.channels - 1];
    }
}

void Mixer::Limit() {
    for (std::size_t i = 0; i < block.size(); i += kChannels) {
        const float peak = masterGain * std::max(std::abs(block[i]), std::abs(block[i + 1]));
        limiterGain = std::min(1.0F, limiterGain + 1.0F / (kLimiterRecoverySeconds * kSampleRate));
        if (peak * limiterGain > kLimiterCeiling) limiterGain = kLimiterCeiling / peak;
        block[i] *= masterGain * limiterGain;
        block[i + 1] *= masterGain * limiterGain;
    }
}
