/*
 * Turns a recipe's layers into samples and mixes them into one channel. Synthesise hands each
 * layer to AddLayer, which makes a new LayerRenderer for each repeat and adds its signal to the
 * mix; saturation, echo, reverb and the rumble filter then work on the whole mix before it is
 * brought to its peak. One NoiseSource serves all layers, so the order of draws is part of the
 * result: an extra draw changes the noise and scatter of what follows.
 */
#include "bake/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "bake/audio/signal_processing.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kPulseWidth = 0.2;
/// Every layer ends with a fade this long, or it would click.
constexpr float kReleaseSeconds = 0.005F;
constexpr float kRumbleCutoff = 25;
constexpr float kSilence = 0.002F;
constexpr float kScatterSemitones = 5;
/// Higher partials die away this much faster for each place in the list, as they do in struck metal.
constexpr float kPartialDecay = 0.3F;

/// Noise that is the same with every standard library.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : generator(seed) {}
    /// -1..1
    float Next() { return static_cast<float>(static_cast<double>(generator()) / UINT32_MAX * 2 - 1); }

private:
    // The standard fixes this generator's output but not that of its distributions, so Next scales
    // the raw number itself: 0 gives -1 and the largest value gives 1.
    std::mt19937 generator;
};

/// Smooths a waveform's jump over two samples, which keeps high notes from aliasing.
double SmoothJump(double phase, double step) {
    // The correction runs from -1 to 0 after the wrap and from 0 to 1 before it. Saw subtracts it,
    // so both sides of the jump meet at 0. The two ranges stay apart only while step is below 0.5,
    // which GenerateTone sees to.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

double Saw(double cycles, double step) {
    const double phase = cycles - std::floor(cycles);
    return 2 * phase - 1 - SmoothJump(phase, step);
}

// Phases count cycles, not radians. Triangle is shifted so that it starts at 0 and rises like the
// sine: 0.25 gives 1 and 0.75 gives -1. Square and Pulse subtract two saws, which cancels the
// slopes and leaves the smoothed jumps; Pulse sits at -0.4 for 80% of a cycle and at 1.6 for the
// rest, so its mean is 0.
double Oscillate(Wave wave, double cycles, double step) {
    switch (wave) {
        case Wave::Triangle: return 4 * std::abs(cycles + 0.75 - std::floor(cycles + 0.75) - 0.5) - 1;
        case Wave::Saw: return Saw(cycles, step);
        case Wave::Square: return Saw(cycles, step) - Saw(cycles + 0.5, step);
        case Wave::Pulse: return Saw(cycles, step) - Saw(cycles + kPulseWidth, step);
        default: return std::sin(kTurn * cycles);
    }
}

/// Renders one sounding of one layer.
class LayerRenderer {
public:
    LayerRenderer(const SoundLayer& layer, float seconds, float transposition, NoiseSource& noise)
        : layer(layer), seconds(seconds), transposition(transposition), noise(noise), signal(SamplesIn(seconds)) {}

    Signal Render() {
        if (layer.wave == Wave::Noise || layer.wave == Wave::Crackle) {
            GenerateNoise();
        } else {
            GenerateTone();
        }
        Crush();
        ApplyFilter(FilterKind::Highpass, layer.highpass);
        ApplyFilter(FilterKind::Bandpass, layer.bandpass);
        ApplyFilter(FilterKind::Lowpass, layer.lowpass);
        Saturate(signal, layer.drive);
        // Brought to full scale first, so that `gain` means the same whatever the filters took away.
        if (const float peak = PeakOf(signal); peak > 0) Amplify(signal, 1 / peak);
        ApplyEnvelope();
        return std::move(signal);
    }

private:
    bool IsEndless() const { return !layer.length; }
    float Progress(std::size_t i) const { return static_cast<float>(i) / static_cast<float>(signal.size()); }

    /// An endless layer must complete whole cycles of everything that oscillates.
    double Closed(double cycles) const { return IsEndless() ? std::max(1.0, std::round(cycles)) : cycles; }

    float Swing(const Wobble& wobble, std::size_t i) const {
        // In a loop of 2 seconds a rate of 5.3 makes 10.6 cycles, which become 11, so the end
        // leads back into the start.
        return static_cast<float>(std::sin(kTurn * Closed(wobble.rate * seconds) * Progress(i)));
    }

    float PitchAt(std::size_t i) const {
        const float pitch =
            layer.stepped ? layer.pitch[i * layer.pitch.size() / signal.size()] : FrequencyAt(layer.pitch, Progress(i));
        return pitch * transposition * std::exp2(layer.vibrato.depth * Swing(layer.vibrato, i) / 12);
    }

    void GenerateNoise() {
        for (std::size_t i = 0; i < signal.size(); ++i) {
            // For Crackle the first draw is a chance: its size is spread evenly over 0..1, so it
            // falls below this limit about `pitch` times a second, and only those samples get a
            // value.
            const bool sounds = layer.wave == Wave::Noise || std::abs(noise.Next()) < PitchAt(i) / kSampleRate;
            if (sounds) signal[i] = noise.Next();
        }
    }

    void GenerateTone() {
        // Holds one entry more than the signal, so that the last is the total and neighbours
        // differ by one sample's step. Summing keeps the phase continuous while the pitch glides.
        std::vector<double> cycles(signal.size() + 1);
        for (std::size_t i = 0; i < signal.size(); ++i) cycles[i + 1] = cycles[i] + PitchAt(i) / kSampleRate;
        const double total = cycles.back();
        const double fmRatio = Closed(total * layer.fmRatio) / total;

        for (std::size_t place = 0; place < layer.partials.size(); ++place) {
            // In a loop of 440.4 cycles, partial 1 is bent to 440 / 440.4 and ends on a whole
            // cycle.
            const double ratio = Closed(total * layer.partials[place]) / total;
            const float extraDecay = layer.decay * kPartialDecay * static_cast<float>(place);
            for (std::size_t i = 0; i < signal.size(); ++i) {
                const double step = (cycles[i + 1] - cycles[i]) * ratio;
                // At half a cycle per sample or more, a tone would fold back as a false lower one.
                if (step >= 0.5) continue;
                double phase = cycles[i] * ratio;
                if (!layer.fmDepth.empty()) {
                    phase += ValueAt(layer.fmDepth, Progress(i)) * std::sin(kTurn * cycles[i] * fmRatio) / kTurn;
                }
                // This comes on top of the decay in ApplyEnvelope: with decay 20, the partial at
                // place 2 loses 12 dB more, 32 in all.
                const double level = DecibelsToGain(-extraDecay * Progress(i)) / std::sqrt(place + 1.0);
                signal[i] += static_cast<float>(level * Oscillate(layer.wave, phase, step));
            }
        }
    }

    void Crush() {
        if (layer.crush <= 0) return;
        const std::size_t hold = std::max<std::size_t>(1, SamplesIn(1 / layer.crush));
        // Works in place because a block's first sample is written with its own value: with hold
        // 4, samples 4 to 7 take sample 4.
        for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = signal[i - i % hold];
    }

    void ApplyFilter(FilterKind kind, const Sweep& cutoff) {
        if (cutoff.empty()) return;
        Filter filter(kind, layer.resonance);
        const auto process = [&](std::size_t i) {
            return filter.Process(signal[i], FrequencyAt(cutoff, Progress(i)) * transposition);
        };
        // A rehearsal leaves the filter as it will be when the loop comes round.
        for (std::size_t i = 0; IsEndless() && i < signal.size(); ++i) process(i);
        for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = process(i);
    }

    void ApplyEnvelope() {
        for (std::size_t i = 0; i < signal.size(); ++i) {
            signal[i] *= ValueAt(layer.gain, Progress(i));
            // Tremolo only lowers the volume: at depth 0.5 the factor swings between 0.5 and 1.
            signal[i] *= 1 - layer.tremolo.depth * (1 - Swing(layer.tremolo, i)) / 2;
            if (IsEndless()) continue;
            const float time = Progress(i) * seconds;
            if (time < layer.attack) signal[i] *= time / layer.attack;
            signal[i] *=
                DecibelsToGain(-layer.decay * Progress(i)) * std::min(1.0F, (seconds - time) / kReleaseSeconds);
        }
    }

    const SoundLayer& layer;
    float seconds;
    float transposition;
    NoiseSource& noise;
    Signal signal;
};

void AddLayer(Signal& mix, const SoundLayer& layer, float seconds, NoiseSource& noise) {
    float time = layer.start;
    for (int repeat = 0; repeat < layer.repeats; ++repeat) {
        const float progress = static_cast<float>(repeat) / static_cast<float>(std::max(1, layer.repeats - 1));
        const float every = ValueAt(layer.repeatEvery, progress);
        const float semitones =
            ValueAt(layer.repeatSemitones, progress) + layer.scatter * kScatterSemitones * noise.Next();
        const float gain = ValueAt(layer.repeatGain, progress) * (1 - layer.scatter * std::abs(noise.Next()) / 2);
        // The stray is not added to `time`, so it does not build up over the repeats.
        const std::size_t start = SamplesIn(time + layer.scatter * every * std::abs(noise.Next()));

        const Signal part = LayerRenderer(layer, seconds, std::exp2(semitones / 12), noise).Render();
        mix.resize(std::max(mix.size(), start + part.size()));
        for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += gain * part[i];
        time += every;
    }
}

/// Takes out offset and inaudible rumble, which would waste the clip's headroom.
void RemoveRumble(Signal& signal) {
    Filter filter(FilterKind::Highpass, kFlatResonance);
    signal.resize(signal.size() + SamplesIn(4 / kRumbleCutoff));
    for (float& sample : signal) sample = filter.Process(sample, kRumbleCutoff);
}

/// A sound is not restarted while it plays, so a silent tail would swallow the next strike.
void TrimSilence(Signal& signal) {
    // In an all-zero signal nothing is below the threshold of 0, so it keeps its length and
    // Synthesise returns the empty clip.
    const float threshold = PeakOf(signal) * kSilence;
    while (!signal.empty() && std::abs(signal.back()) < threshold) signal.pop_back();
}

}  // namespace

AudioClip Synthesise(const SoundRecipe& recipe) {
    NoiseSource noise(recipe.seed);
    Signal mix;
    for (const SoundLayer& layer : recipe.layers) {
        // A layer without a length needs a loop in the recipe: value() throws when there is none.
        AddLayer(mix, layer, layer.length ? *layer.length : recipe.loop.value(), noise);
    }
    // Saturation is the one step that does not add up piece by piece, so it must see the loop as it will be heard.
    if (recipe.loop) WrapIntoLoop(mix, SamplesIn(*recipe.loop));
    Saturate(mix, recipe.drive);
    AddEcho(mix, recipe.echoDelay, recipe.echoFeedback);
    AddReverb(mix, recipe.room);
    RemoveRumble(mix);
    if (recipe.loop) {
        // RemoveRumble has lengthened the mix again, so it is wrapped a second time.
        WrapIntoLoop(mix, SamplesIn(*recipe.loop));
    } else {
        TrimSilence(mix);
    }

    const float peak = PeakOf(mix);
    if (!(peak > 0)) return {};
    Amplify(mix, DecibelsToGain(recipe.peak) / peak);
    return ToClip(mix, 1);
}
