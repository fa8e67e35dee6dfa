/*
 * Bakes each named sound of a definition file into a clip of its own. The definition is read into
 * a `SoundRecipe`, with numbers checked against limits on the way, then synthesised and written.
 * Keys that are left out keep the defaults of the recipe and its layers. Errors are reported
 * through the node they concern, and `Fail` does not return.
 */
#include "bake/audio/sound_baker.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/audio/clip_encoder.h"
#include "bake/audio/signal_processing.h"
#include "bake/audio/synthesiser.h"
#include "platform/assets/node.h"

namespace {

// Both ends are allowed.
struct Limits {
    float least;
    float most;
};
constexpr Limits kLength{0.005F, 60};
constexpr Limits kTime{0, 60};
// The lower end is above zero because `FrequencyAt` divides one frequency by another.
constexpr Limits kAudible{1, 20000};
constexpr Limits kAmount{0, 100};
constexpr Limits kRatio{0.01F, 100};
constexpr Limits kShare{0, 1};
// Below 1, so that an echo dies away: at 0.9 `AddEcho` makes 66 repeats.
constexpr Limits kFeedback{0, 0.9F};
// Kept above zero, since `Filter` divides by its resonance.
constexpr Limits kResonance{0.3F, 100};
constexpr Limits kSemitones{-48, 48};
constexpr Limits kPeak{-60, -0.5F};
constexpr Limits kRepeats{1, 2000};

constexpr std::pair<std::string_view, Wave> kWaves[] = {
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},         {"square", Wave::Square},
    {"pulse", Wave::Pulse}, {"noise", Wave::Noise},       {"crackle", Wave::Crackle},
};

/// "A4", "C#5" or "Bb2".
float FrequencyOfNote(const Node& node) {
    // A letter's place in this text is its distance from C in semitones: D is 2, F is 5 and B is
    // 11.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr float kConcertPitch = 440;
    // A4, counted in semitones from C0.
    constexpr int kConcertPitchNote = 4 * 12 + 9;

    const std::string& name = node.Text();
    const bool accidental = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The length is tested first, so the characters looked at exist, and the letter is sure to be
    // found in the scale.
    if ((name.size() != 2 && !accidental) || name[0] < 'A' || name[0] > 'G' || !std::isdigit(name.back())) {
        node.Fail("expected hertz, or a note such as C#5");
    }
    // C#5 gives 60 + 0 + 1 = 61, four semitones above A4, or about 554 hertz.
    int note = 12 * (name.back() - '0') + static_cast<int>(kScale.find(name[0]));
    if (accidental) note += name[1] == '#' ? 1 : -1;
    return kConcertPitch * std::exp2(static_cast<float>(note - kConcertPitchNote) / 12);
}

float Number(const Node& node, Limits limits) {
    const float value = node.Float();
    // Negated as a whole, so that NaN is refused too.
    if (!(value >= limits.least && value <= limits.most)) {
        node.Fail(fmt::format("expected a number from {} to {}", limits.least, limits.most));
    }
    return value;
}

// Lets a single value stand for a list of one. The span points at the node itself or at its items,
// so it must not outlive the node.
std::span<const Node> Values(const Node& node) {
    if (node.IsScalar()) return {&node, 1};
    if (node.Items().empty()) node.Fail("expected at least one value");
    return node.Items();
}

// Each of these leaves the value alone when the key is not there.

void Read(const Node& node, Limits limits, float& value) {
    if (node) value = Number(node, limits);
}

void Read(const Node& node, Limits limits, Sweep& sweep) {
    if (!node) return;
    // Cleared only once the key is known to be there. The new values then replace the default
    // instead of extending it.
    sweep.clear();
    for (const Node& item : Values(node)) sweep.push_back(Number(item, limits));
}

void ReadFrequencies(const Node& node, Sweep& sweep) {
    if (!node) return;
    sweep.clear();
    for (const Node& item : Values(node)) {
        // Decided item by item, so one list may mix hertz and note names. The limits apply to the
        // hertz.
        sweep.push_back(item.IsNumber() ? Number(item, kAudible) : FrequencyOfNote(item));
    }
}

void ReadPair(const Node& node, Limits firstLimits, float& first, Limits secondLimits, float& second) {
    if (!node) return;
    if (node.Items().size() != 2) node.Fail("expected two numbers");
    first = Number(node.Items()[0], firstLimits);
    second = Number(node.Items()[1], secondLimits);
}

Wave ReadWave(const Node& node) {
    for (const auto& [name, wave] : kWaves) {
        if (name == node.Text()) return wave;
    }
    node.Fail("unknown wave '" + node.Text() + "'");
}

void ReadRepeat(const Node& node, SoundLayer& layer) {
    node.AllowKeys({"count", "every", "gain", "semitones", "scatter"});
    // A fraction is dropped: 2.7 repeats become 2.
    layer.repeats = static_cast<int>(Number(node.Require("count"), kRepeats));
    Read(node.Require("every"), kTime, layer.repeatEvery);
    Read(node["gain"], kAmount, layer.repeatGain);
    Read(node["semitones"], kSemitones, layer.repeatSemitones);
    Read(node["scatter"], kShare, layer.scatter);
}

SoundLayer ReadLayer(const Node& node) {
    node.AllowKeys({"wave", "pitch", "notes", "partials", "fm", "vibrato", "tremolo", "at", "length", "attack", "decay",
                    "gain", "lowpass", "highpass", "bandpass", "resonance", "drive", "crush", "repeat"});
    SoundLayer layer;
    if (node.Has("wave")) layer.wave = ReadWave(node["wave"]);
    // Both keys fill `pitch`, and this flag alone tells them apart afterwards. That is why a layer
    // with both is refused.
    layer.stepped = node.Has("notes");
    if (layer.stepped && node.Has("pitch")) node.Fail("a layer has either pitch or notes");
    ReadFrequencies(node[layer.stepped ? "notes" : "pitch"], layer.pitch);
    Read(node["partials"], kRatio, layer.partials);
    // The first number is the ratio and the rest are a sweep of depths: [2, 5, 0] means ratio 2
    // with the depth going from 5 to 0.
    if (const Node& fm = node["fm"]) {
        if (fm.Items().size() < 2) fm.Fail("expected [ratio, depth, ...]");
        layer.fmRatio = Number(fm.Items()[0], kRatio);
        for (const Node& depth : fm.Items().subspan(1)) layer.fmDepth.push_back(Number(depth, kAmount));
    }
    ReadPair(node["vibrato"], kAmount, layer.vibrato.rate, kSemitones, layer.vibrato.depth);
    ReadPair(node["tremolo"], kAmount, layer.tremolo.rate, kShare, layer.tremolo.depth);

    Read(node["at"], kTime, layer.start);
    // Stays unset when the key is missing. `ReadSoundRecipe` then decides whether that is allowed.
    if (node.Has("length")) layer.length = Number(node["length"], kLength);
    Read(node["attack"], kTime, layer.attack);
    Read(node["decay"], kAmount, layer.decay);
    Read(node["gain"], kAmount, layer.gain);

    ReadFrequencies(node["lowpass"], layer.lowpass);
    ReadFrequencies(node["highpass"], layer.highpass);
    ReadFrequencies(node["bandpass"], layer.bandpass);
    Read(node["resonance"], kResonance, layer.resonance);
    Read(node["drive"], kAmount, layer.drive);
    Read(node["crush"], kAudible, layer.crush);
    if (node.Has("repeat")) ReadRepeat(node["repeat"], layer);
    return layer;
}

/// From the name, so that no two sounds share their noise and each keeps its own when others are added.
std::uint32_t SeedOf(std::string_view name) {
    constexpr std::uint32_t kMultiplier = 31;
    std::uint32_t seed = 0;
    // The order of the letters counts, and long names simply wrap around: "ab" gives 97 * 31 + 98
    // = 3105.
    for (const unsigned char character : name) seed = seed * kMultiplier + character;
    return seed;
}

}  // namespace

SoundRecipe ReadSoundRecipe(const Node& node) {
    node.AllowKeys({"layers", "loop", "peak", "drive", "echo", "room"});
    SoundRecipe recipe;
    // Read before the layers, whose check below depends on it.
    if (node.Has("loop")) recipe.loop = Number(node["loop"], kLength);
    Read(node["peak"], kPeak, recipe.peak);
    Read(node["drive"], kAmount, recipe.drive);
    ReadPair(node["echo"], kLength, recipe.echoDelay, kFeedback, recipe.echoFeedback);
    Read(node["room"], kShare, recipe.room);
    for (const Node& item : node.Require("layers").Items()) {
        // The reference holds only until the next layer is added, which may move them all.
        const SoundLayer& layer = recipe.layers.emplace_back(ReadLayer(item));
        if (layer.length) continue;
        if (!recipe.loop) item.Fail("only the layers of a loop may go without a length");
        // Such a layer runs on across the loop's seam, where a difference between its last and
        // first loudness would be heard as a jump.
        if (layer.decay > 0 || layer.gain.front() != layer.gain.back()) {
            item.Fail("a layer without a length must end as loud as it begins");
        }
    }
    return recipe;
}

void BakeSoundFile(const std::filesystem::path& content, BakeJob& job) {
    // The source's path without its extension becomes a folder, so sound "click" in sounds/ui ends
    // up as sounds/ui/click.
    const std::filesystem::path folder = job.Source().lexically_relative(content).replace_extension();
    const Node file = Node::ParseFile(job.Source());
    for (const auto& [name, definition] : file.Entries()) {
        SoundRecipe recipe = ReadSoundRecipe(definition);
        // Set here because the definition itself does not contain its name.
        recipe.seed = SeedOf(name.Text());
        const AudioClip clip = Synthesise(recipe);
        // An empty clip is refused before `WriteBakedClip` could write a file without sound.
        if (clip.samples.empty()) name.Fail("the sound is silent");
        WriteBakedClip(clip, job, folder / name.Text());
    }
}
