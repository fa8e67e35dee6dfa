/*
 * The arithmetic on sample buffers that the sound and music bakers share. Most functions change
 * the signal in place, and echo and reverb also lengthen it. They treat it as a single channel,
 * while `ToClip` takes interleaved ones. Levels have to be settled before `ToClip`, which clamps.
 */
#include "bake/audio/signal_processing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// This is -60 decibels, where the tails of echo and reverb are cut off.
constexpr float kInaudible = 0.001F;
// Stays below half the sample rate, where the tangent in `Filter::Process` would run to infinity.
constexpr float kMaxCutoff = 0.45F * kSampleRate;

/// Delay lengths in samples with no common factors, so that the reflections never line up.
constexpr std::size_t kReflectionDelays[] = {1051, 1259, 1433, 1601, 1787, 1949};
constexpr std::size_t kDiffusionDelays[] = {211, 347, 563};
constexpr float kDiffusion = 0.6F;
constexpr float kWallDullness = 0.4F;
constexpr float kLongestReverbSeconds = 2.0F;
constexpr float kLoudestReverb = 0.16F;

template <typename Blend>
float Interpolate(const Sweep& sweep, float progress, Blend blend) {
    if (sweep.size() == 1) return sweep[0];
    const float position = progress * static_cast<float>(sweep.size() - 1);
    // At progress 1 the position is the last index. The cap then gives the end of the last segment
    // instead of reading past the sweep. With three values, progress 0.75 falls halfway between
    // the second and the third.
    const std::size_t before = std::min(static_cast<std::size_t>(position), sweep.size() - 2);
    return blend(sweep[before], sweep[before + 1], position - static_cast<float>(before));
}

}  // namespace

std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float DecibelsToGain(float decibels) {
    return std::pow(10.0F, decibels / 20);
}

float PeakOf(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

float ValueAt(const Sweep& sweep, float progress) {
    return Interpolate(sweep, progress, [](float from, float to, float t) { return from + (to - from) * t; });
}

float FrequencyAt(const Sweep& sweep, float progress) {
    // Halfway from 100 to 400 this gives 200, so neither end may be zero.
    return Interpolate(sweep, progress, [](float from, float to, float t) { return from * std::pow(to / from, t); });
}

// Solves for the highpass output first, and the other two follow from it. `band` and `low` carry
// over to the next call, so samples must come in order.
float Filter::Process(float input, float cutoff) {
    const float tuning = std::tan(std::numbers::pi_v<float> * std::min(cutoff, kMaxCutoff) / kSampleRate);
    const float highOut = (input - (damping + tuning) * band - low) / (1 + tuning * (tuning + damping));
    const float bandOut = tuning * highOut + band;
    const float lowOut = tuning * bandOut + low;
    band = bandOut + tuning * highOut;
    low = lowOut + tuning * bandOut;
    return kind == FilterKind::Lowpass ? lowOut : kind == FilterKind::Highpass ? highOut : bandOut;
}

void Saturate(Signal& signal, float drive) {
    const float peak = PeakOf(signal);
    if (drive <= 0 || peak == 0) return;
    // Scaling by the peak and by tanh(drive) leaves the loudest sample as it was and lifts the
    // quieter ones.
    for (float& sample : signal) sample = peak * std::tanh(drive * sample / peak) / std::tanh(drive);
}

void AddEcho(Signal& signal, float delaySeconds, float feedback) {
    if (feedback <= 0) return;
    const std::size_t delay = SamplesIn(delaySeconds);
    // The repeats until the echo is inaudible: a feedback of 0.5 needs 10. It must be below 1, or
    // the echo would not die away.
    const auto echoes = static_cast<std::size_t>(std::ceil(std::log(kInaudible) / std::log(feedback)));
    signal.resize(signal.size() + delay * echoes);
    // Runs forwards, so it picks up samples that already hold an echo, and each repeat feeds the
    // next.
    for (std::size_t i = delay; i < signal.size(); ++i) signal[i] += feedback * signal[i - delay];
}

void AddReverb(Signal& signal, float size) {
    if (size <= 0) return;
    const std::size_t tail = SamplesIn(size * kLongestReverbSeconds);
    signal.resize(signal.size() + tail);

    Signal wet(signal.size());
    for (const std::size_t delay : kReflectionDelays) {
        // Chosen so that each line, whatever its delay, fades to `kInaudible` over the tail.
        const float feedback = std::pow(kInaudible, static_cast<float>(delay) / static_cast<float>(tail));
        Signal line(delay);
        float dulled = 0;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            // The slot holds what was stored `delay` samples ago, and is read before it is
            // overwritten.
            float& slot = line[i % delay];
            wet[i] += slot;
            dulled = slot + (dulled - slot) * kWallDullness;
            slot = signal[i] + feedback * dulled;
        }
    }
    for (const std::size_t delay : kDiffusionDelays) {
        Signal line(delay);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % delay];
            const float stored = wet[i] + kDiffusion * slot;
            // An all-pass step: it smears the reflections in time but keeps the balance of
            // frequencies.
            wet[i] = slot - kDiffusion * stored;
            slot = stored;
        }
    }
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] += kLoudestReverb * std::sqrt(size) * wet[i];
}

void WrapIntoLoop(Signal& signal, std::size_t length) {
    // The remainder lets a tail longer than the loop go round several times: with length 4, sample
    // 9 lands on 1.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

AudioClip ToClip(const Signal& signal, int channels) {
    std::vector<std::int16_t> samples;
    samples.reserve(signal.size());
    for (const float sample : signal) {
        samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX)));
    }
    return AudioClip::FromSamples(channels, std::move(samples));
}
