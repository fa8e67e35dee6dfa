/*
 * Follows sounds from their source text to the samples that are heard. Recipes in YAML are
 * synthesised into 16-bit clips, which EncodeClip compresses and a clip stream decodes again,
 * alone or through the mixer. Tunes in ABC notation go through a bake job to a file on disk. The
 * helpers measure loop joins and decoding errors on interleaved samples, so they take the number
 * of channels along. Other tests cover the running of many jobs at once and the errors that name a
 * file and line.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <thread>

#include "bake/audio/clip_encoder.h"
#include "bake/audio/music_baker.h"
#include "bake/audio/sound_baker.h"
#include "bake/audio/synthesiser.h"
#include "platform/assets/node.h"
#include "platform/audio/mixer.h"
#include "platform/core/temp_dir.h"
#include "platform/services/files.h"
#include "support/clip_samples.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

AudioClip Synthesise(std::string_view yaml) {
    // The file name given here is the one that error messages carry, and the test of mistakes
    // looks for it.
    return Synthesise(ReadSoundRecipe(Node::Parse(yaml, "test.yaml")));
}

std::vector<std::int16_t> Render(std::string_view yaml) {
    const AudioClip clip = Synthesise(yaml);
    return {clip.samples.begin(), clip.samples.end()};
}

std::shared_ptr<const AudioClip> Compress(const AudioClip& clip) {
    // The bytes go to the clip both as a view and as their shared owner, because this function's
    // own hold on them ends when it returns.
    const auto bytes = std::make_shared<const std::string>(EncodeClip(clip));
    return std::make_shared<const AudioClip>(ClipStream::Inspect(std::as_bytes(std::span(*bytes)), bytes));
}

/// Two sounds as the channels of one.
AudioClip Stereo(std::string_view left, std::string_view right) {
    const std::vector<std::int16_t> first = Render(left);
    const std::vector<std::int16_t> second = Render(right);
    std::vector<std::int16_t> both;
    // The shorter sound sets the length, and each turn adds one sample for the left and one for
    // the right.
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i)
        both.insert(both.end(), {first[i], second[i]});
    return AudioClip::FromSamples(2, std::move(both));
}

/// The largest change from one sample to the next within a channel, and the change across the loop's join.
std::pair<float, float> SteepestStepAndJoin(const std::vector<float>& samples, int channels) {
    float steepest = 0;
    for (std::size_t i = channels; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - channels]));
    float join = 0;
    // The last sample of each channel is held against its first: of ten stereo samples, 8 against
    // 0 and 9 against 1.
    for (int channel = 0; channel < channels; ++channel)
        join = std::max(join, std::abs(samples[channel] - samples[samples.size() - channels + channel]));
    return {steepest, join};
}

/// How far `decoded` strays from `source` when it is moved on by `shift` samples of each channel.
double ErrorAt(const std::vector<float>& source, const std::vector<float>& decoded, int channels, int shift) {
    double error = 0;
    // Leaves out two samples of each channel at both ends, so a shift of up to two either way
    // stays inside the decoded samples. The range is the same for every shift, which makes the
    // errors comparable.
    const std::size_t margin = 2 * channels;
    for (std::size_t i = margin; i + margin < source.size(); ++i) {
        const double difference = source[i] - decoded[i + shift * channels];
        error += difference * difference;
    }
    return error;
}

class Listener final : public AudioSink {
public:
    void Write(std::span<const float> samples) override { heard.insert(heard.end(), samples.begin(), samples.end()); }
    std::vector<float> heard;
};

// Of one length, to make a stereo loop of, and not of whole frames, so that the join falls within one. Tones with
// partials are smooth, so that a click at the join would show; noise is what compresses worst.
constexpr const char* kLoops[] = {
    "{loop: 1.23, peak: -6, layers: [{pitch: 101.3, partials: [1, 1.37, 3.1], vibrato: [3.3, 2]}]}",
    "{loop: 1.23, peak: -6, room: 0.5, layers: [{wave: noise, lowpass: 900}, {pitch: 77, at: 0.3, length: 0.4}]}",
};

AudioClip BakeTune(std::string_view bars) {
    const TempDir folder;
    const std::filesystem::path tune = folder.Path() / "tune.abc";
    DiskFileLayer().Write(tune, fmt::format("X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n{}\n", bars));
    BakeJob job(tune, folder.Path());
    // A tune that cannot be baked throws from here, through to the caller.
    BakeMusicFile(folder.Path(), job);
    return AudioClip::Open(folder.Path() / "tune.ogg");
}

TEST(SoundBaking, ANoteHasItsPitchAndPeak) {
    const std::vector<std::int16_t> samples = Render("{peak: -6, layers: [{pitch: C#5, length: 1.1}]}");
    int cycles = 0;
    // Counts the rises through zero within one second, which is the pitch in hertz: C#5 lies at
    // about 554. The note lasts 1.1 seconds so that it fills the whole second.
    for (int i = 1; i < kSampleRate; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 554, 1);
    // A peak of -6 dB is about half of full scale.
    EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), INT16_MAX / 2, 1000);
}

TEST(SoundBaking, ALoopIsAsSmoothAtItsSeamAsAnywhere) {
    // These pitches do not fit the loop by themselves: 101.3 Hz makes 50.65 cycles in half a
    // second. A plain cut at that point would leave a jump at the seam.
    for (const char* layer :
         {"{pitch: 101.3, partials: [1, 1.37], fm: [0.71, 1], vibrato: [3.3, 2], tremolo: [4.4, 1]}",
          "{wave: noise, lowpass: 150}", "{pitch: 77, at: 0.3, length: 0.4, attack: 0.05}"}) {
        std::vector<std::int16_t> samples =
            Render(fmt::format("{{loop: 0.5, room: 0.5, drive: 2, layers: [{}]}}", layer));
        ASSERT_EQ(samples.size(), kSampleRate / 2);
        int largestStep = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << layer;
    }
}

TEST(SoundBaking, MistakesAreReportedWithTheirLine) {
    for (const char* layer : {"{pitch: H4, length: 1}", "{pitch: 0, length: 1}", "{pitch: 440}", "{lenght: 1}",
                              "{wave: bell, length: 1}", "{pitch: [], length: 1}"}) {
        // The layer stands on the second line of the text, and that is the line the message has to
        // name. Each layer has one mistake, such as an unknown note, a missing length or a
        // misspelt key.
        EXPECT_THAT([&] { Render(fmt::format("layers:\n  - {}", layer)); },
                    ThrowsMessage<ContentError>(HasSubstr("test.yaml:2")));
    }
}

TEST(MusicBaking, ATuneLoopsOnTheBarLineThroughRestsAndTempoChanges) {
    // abc2midi changes tempo one tick late.
    EXPECT_NEAR(BakeTune("C E G | [Q:1/4=60] c z z |").GetLength(), 4.5 * kSampleRate, 0.002 * kSampleRate);
}

TEST(CompressedClips, DecodeToTheirSourceSampleForSampleInLengthAndJoinUpAsWell) {
    std::vector<AudioClip> sources;
    for (const char* loop : kLoops) sources.push_back(Synthesise(loop));
    // Two different channels would show it if the decoder mixed them up.
    sources.push_back(Stereo(kLoops[0], kLoops[1]));
    for (const AudioClip& source : sources) {
        SCOPED_TRACE(source.channels == 2 ? "stereo" : "mono");
        const std::shared_ptr<const AudioClip> clip = Compress(source);
        // The same clip must give the same bytes each time.
        EXPECT_EQ(EncodeClip(source), EncodeClip(source)) << "two bakes differ";
        // The comparisons below go sample by sample and need equal lengths and channels, so the
        // test stops here if they differ.
        ASSERT_EQ(clip->GetLength(), source.GetLength());
        ASSERT_EQ(clip->channels, source.channels);

        const std::vector<float> original = SamplesOf(std::make_shared<const AudioClip>(source));
        const std::vector<float> decoded = SamplesOf(clip);
        ASSERT_EQ(decoded.size(), original.size());
        double energy = 0;
        double decodedEnergy = 0;
        for (const float sample : original) energy += sample * sample;
        for (const float sample : decoded) decodedEnergy += sample * sample;
        EXPECT_NEAR(10 * std::log10(decodedEnergy / energy), 0, 0.5) << "loudness, in decibels";
        const double error = ErrorAt(original, decoded, clip->channels, 0);
        // Not a measure of how it sounds: a clip that decoded to something else would come nowhere near.
        EXPECT_GT(10 * std::log10(energy / error), 15) << "signal to noise, in decibels";
        // Were the decoded sound early or late by a sample or two, one of these shifts would fit
        // better than none.
        for (const int shift : {-2, -1, 1, 2}) EXPECT_LT(error, ErrorAt(original, decoded, clip->channels, shift));

        const auto [steepest, join] = SteepestStepAndJoin(decoded, clip->channels);
        EXPECT_LE(join, steepest);
    }
}

TEST(CompressedClips, LoopWithoutAGapAndResumeExactlyWherePaused) {
    const std::shared_ptr<const AudioClip> clip = Compress(Stereo(kLoops[1], kLoops[0]));
    const std::vector<float> decoded = SamplesOf(clip);
    Mixer mixer;
    Listener listener;
    mixer.AddSink(listener);
    const auto voice = std::make_shared<Voice>(Voice{.clip = clip, .loop = true});
    mixer.Start(voice);
    // Two and a half rounds cross the loop's join twice.
    const int frames = static_cast<int>(2.5 * static_cast<double>(clip->GetLength()) / Mixer::kSamplesPerFrame);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % 40 == 39) {
            // Unheard, so that the stream starts again from a seek.
            voice->state = Voice::State::Paused;
            // The listener is away for the paused frame, so its silence does not get in between
            // the samples that are compared at the end.
            mixer.RemoveSink(listener);
            mixer.Advance();
            mixer.AddSink(listener);
            mixer.Start(voice);
        }
        mixer.Advance();
    }
    const std::vector<float>& heard = listener.heard;
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(frames) * Mixer::kSamplesPerFrame * Mixer::kChannels);
    std::size_t mismatches = 0;
    // Samples must be equal to the bit, and the remainder starts the clip over at each join. This
    // needs a clip with as many channels as the mixer. Counting the differences gives one failure
    // in place of thousands.
    for (std::size_t i = 0; i < heard.size(); ++i) mismatches += heard[i] != decoded[i % decoded.size()];
    EXPECT_EQ(mismatches, 0);
}

TEST(CompressedClips, StreamAPacketAtATimeAndRejectWhatIsNotABakedStream) {
    constexpr double kSeconds = 40;
    const AudioClip source =
        Synthesise(fmt::format("{{loop: {}, layers: [{{wave: noise, lowpass: [300, 3000, 300]}}]}}", kSeconds));
    const std::string bytes = EncodeClip(source);
    // An Ogg page holds less than 64 KiB, so a stream of this size needs several.
    ASSERT_GT(bytes.size(), 65536) << "so long that its last page lies far from its first";
    const TempDir folder;
    const std::filesystem::path file = folder.Path() / "long.ogg";
    DiskFileLayer().Write(file, bytes);
    const auto clip = std::make_shared<const AudioClip>(AudioClip::Open(file));

    // The heap in use is noted once the clip is open, so that only what the stream takes while
    // decoding is counted.
    const std::size_t before = mallinfo2().uordblks;
    std::size_t most = 0;
    ClipStream stream(clip);
    const float* const* channels = nullptr;
    std::size_t position = 0;
    // Read answers how many samples of each channel it delivered, and 0 at the end. The next call
    // starts where that one stopped.
    for (std::size_t count = 0; (count = stream.Read(position, Mixer::kSamplesPerFrame, channels)) > 0;) {
        position += count;
        most = std::max(most, mallinfo2().uordblks - before);
    }
    EXPECT_EQ(position, source.GetLength());
    RecordProperty("bytesHeldWhileDecoding", std::to_string(most));
    // The whole clip as floats would take sixteen times this limit, so a stream that decoded
    // everything at once would fail.
    EXPECT_LT(most, source.GetLength() * sizeof(float) / 16);

    // One has the right first four letters with nonsense after them, the other is a real stream
    // cut off early.
    for (const std::string& damaged : {"OggS" + std::string(100, 'x'), bytes.substr(0, 200)}) {
        DiskFileLayer().Write(file, damaged);
        EXPECT_THROW(AudioClip::Open(file), std::runtime_error);
    }
}

TEST(MusicBaking, TunesBakeSideBySideAndAFailureSparesTheRest) {
    const TempDir folder;
    const std::filesystem::path content = folder.Path() / "content";
    constexpr int kTunes = 8;
    for (int i = 0; i < kTunes; ++i) DiskFileLayer().Write(content / "music" / fmt::format("{}.abc", i), "");
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
    const auto bake = [&] {
        // Each run makes a new bakery on the same folders, so the second one can learn only from
        // the disk what the first has done.
        Bakery bakery(content, folder.Path() / "baked", folder.Path() / "tool");
        bakery.BakeAllAtOnce(
            "music", ".abc",
            [&](BakeJob& job) {
                const int now = ++running;
                mostAtOnce = std::max(mostAtOnce.load(), now);
                // The wait makes the jobs overlap, or each could be over before the next began.
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                // Counted down before the throw, so that the broken tune does not stay in the
                // count.
                --running;
                if (job.Source().stem() == "3") throw std::runtime_error("a broken tune");
                DiskFileLayer().Write(job.Output(job.Source().filename()), "baked");
            },
            folder.Path() / "maker");
        return std::pair{bakery.BakedCount(), bakery.Errors()};
    };
    const auto [baked, errors] = bake();
    EXPECT_EQ(baked, kTunes - 1);
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("3.abc: a broken tune")));
    // With a single processor, or when the number is unknown and given as 0, nothing is expected.
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(mostAtOnce, 1);
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "baked/0.abc"));
    // The seven good tunes are up to date, and the broken one fails again, so none is baked.
    EXPECT_EQ(bake().first, 0) << "only the broken one is tried again";
}

TEST(MusicBaking, AnOverfullBarFailsTheTune) {
    // The third bar has four quarters where the metre allows three.
    EXPECT_THAT([] { BakeTune("C E G | C E G | C E G c | C3 |"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("tune.abc:6")));
}

}  // namespace
