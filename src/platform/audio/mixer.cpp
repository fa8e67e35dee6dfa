/*
 * Adds up the playing voices into one stereo block per Advance, limits it and passes it to the
 * sinks. Voices are shared with their owners, who change state and volume directly; Advance first
 * drops those no longer playing, then mixes, and moves positions last. MixVoice leaves the
 * position alone and MoveOn changes it, so voices keep time even when there is no sink.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace {

constexpr float kFullScale = 32768.0F;
constexpr float kLimiterCeiling = 0.98F;
constexpr float kLimiterRecoverySeconds = 0.25F;

void MoveOn(Voice& voice) {
    const std::size_t length = voice.clip->GetLength();
    // The volume that the block glided towards is where the next block begins.
    voice.mixedVolume = voice.volume;
    voice.position += Mixer::kSamplesPerFrame;
    if (voice.loop) {
        // Start refuses empty clips, so the length is not zero. A loop of 1000 samples that
        // reaches 1300 goes on at 300.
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
    // Begins at the set volume, without a glide from an old one.
    voice->mixedVolume = voice->volume;
    // A voice that is restarted, or resumed before the next Advance, is still listed, and a second
    // entry would mix and move it twice.
    if (std::find(voices.begin(), voices.end(), voice) == voices.end()) voices.push_back(voice);
}

void Mixer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    // The list holds the sole reference, so the voice is gone once it has ended.
    Start(std::make_shared<Voice>(Voice{.clip = std::move(clip), .volume = std::clamp(volume, 0.0F, 1.0F)}));
}

void Mixer::Advance() {
    std::erase_if(voices, [](const auto& voice) {
        if (voice->state == Voice::State::Playing) return false;
        // A paused voice seeks back to its place when it resumes.
        voice->stream.reset();
        return true;
    });
    if (!sinks.empty()) {
        block.fill(0.0F);
        for (const auto& voice : voices) MixVoice(*voice);
        Limit();
        // Backwards, so that a sink may remove itself.
        for (std::size_t i = sinks.size(); i-- > 0;) sinks[i]->Write(block);
    }
    for (const auto& voice : voices) MoveOn(*voice);
}

void Mixer::MixVoice(Voice& voice) {
    const AudioClip& clip = *voice.clip;
    // The decoder is made when first needed, and again when the voice has been given another clip.
    if (clip.IsCompressed() && (!voice.stream || voice.stream->Clip() != voice.clip)) {
        try {
            voice.stream = std::make_unique<ClipStream>(voice.clip);
        } catch (const std::runtime_error& failure) {
            Log::Warning("a compressed clip cannot be played: {}", failure.what());
            voice.state = Voice::State::Stopped;
            return;
        }
    }
    const std::size_t length = clip.GetLength();
    // Spreads a volume change over the block to avoid a jump: from 0.5 to 1, the gain halfway is
    // 0.75.
    const float glide = (voice.volume - voice.mixedVolume) / kSamplesPerFrame;
    const auto gainAt = [&](int i) { return voice.mixedVolume + glide * static_cast<float>(i); };
    std::size_t position = voice.position;
    for (int i = 0; i < kSamplesPerFrame;) {
        if (position == length) {
            // The rest of the block keeps what other voices put there.
            if (!voice.loop) return;
            position = 0;
        }
        // Stops at the end of the block or of the clip, whichever is nearer, so a short loop can
        // wrap several times within one block.
        const std::size_t most = std::min<std::size_t>(kSamplesPerFrame - i, length - position);
        if (!clip.IsCompressed()) {
            for (std::size_t end = position + most; position < end; ++position, ++i) {
                const float gain = gainAt(i) / kFullScale;
                const std::int16_t* sample = &clip.samples[position * clip.channels];
                block[i * kChannels] += gain * sample[0];
                // The last channel is the right one in stereo and the only one in mono, so mono
                // sounds on both sides.
                block[i * kChannels + 1] += gain * sample[clip.channels - 1];
            }
            continue;
        }
        const float* const* decoded = nullptr;
        const std::size_t count = voice.stream->Read(position, most, decoded);
        if (count == 0) {
            voice.state = Voice::State::Stopped;
            return;
        }
        for (std::size_t j = 0; j < count; ++j, ++i) {
            // Decoded samples are already in -1..1 and need no division by kFullScale.
            block[i * kChannels] += gainAt(i) * decoded[0][j];
            block[i * kChannels + 1] += gainAt(i) * decoded[clip.channels - 1][j];
        }
        position += count;
    }
}

void Mixer::Limit() {
    for (std::size_t i = 0; i < block.size(); i += kChannels) {
        // The louder side sets one gain for both, which keeps the stereo balance.
        const float peak = masterGain * std::max(std::abs(block[i]), std::abs(block[i + 1]));
        // Recovery comes before the check, so it cannot lift a sample over the ceiling. A peak of
        // 1.96 cuts the gain to 0.5 at once; at 1/11025 per sample it is back at 1 after about an
        // eighth of a second. The gain carries over from block to block.
        limiterGain = std::min(1.0F, limiterGain + 1.0F / (kLimiterRecoverySeconds * kSampleRate));
        if (peak * limiterGain > kLimiterCeiling) limiterGain = kLimiterCeiling / peak;
        block[i] *= masterGain * limiterGain;
        block[i + 1] *= masterGain * limiterGain;
    }
}
