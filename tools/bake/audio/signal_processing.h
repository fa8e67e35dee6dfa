#pragma once

#include <filesystem>
#include <vector>

#include "bake/audio/sound_recipe.h"
#include "platform/audio/audio_clip.h"

/// Samples at kSampleRate, of any size until they are turned into a clip.
using Signal = std::vector<float>;

enum class FilterKind { Lowpass, Highpass, Bandpass };

std::size_t SamplesIn(double seconds);
float DecibelsToGain(float decibels);
float PeakOf(const Signal& signal);
void Amplify(Signal& signal, float gain);

/// The sweep's value at 0..1 of its course. Frequencies glide by equal intervals, other values by equal steps.
float ValueAt(const Sweep& sweep, float progress);
float FrequencyAt(const Sweep& sweep, float progress);

/// A two-pole filter that stays stable while its cutoff moves.
class Filter {
public:
    Filter(FilterKind kind, float resonance) : kind(kind), damping(1 / resonance) {}
    float Process(float input, float cutoff);

private:
    FilterKind kind;
    float damping;
    float band = 0;
    float low = 0;
};

/// Rounds off the peaks, which makes a sound denser and rougher.
void Saturate(Signal& signal, float drive);
/// Echo and reverb lengthen the signal by their tail.
void AddEcho(Signal& signal, float delaySeconds, float feedback);
void AddReverb(Signal& signal, float size);

/// Cuts the signal to `length`; what hung over the end is added to the beginning, so the loop has no seam.
void WrapIntoLoop(Signal& signal, std::size_t length);

AudioClip ToClip(const Signal& signal, int channels);
