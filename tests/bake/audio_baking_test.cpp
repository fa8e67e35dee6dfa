#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/audio/music_baker.h"
#include "bake/audio/sound_baker.h"
#include "bake/audio/synthesiser.h"
#include "platform/assets/node.h"
#include "platform/core/temp_dir.h"
#include "platform/services/files.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::vector<std::int16_t> Render(std::string_view yaml) {
    const AudioClip clip = Synthesise(ReadSoundRecipe(Node::Parse(yaml, "test.yaml")));
    return {clip.samples.begin(), clip.samples.end()};
}

AudioClip BakeTune(std::string_view bars) {
    const TempDir folder;
    const std::filesystem::path tune = folder.Path() / "tune.abc";
    DiskFileLayer().Write(tune, fmt::format("X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n{}\n", bars));
    BakeJob job(tune, folder.Path());
    BakeMusicFile(folder.Path(), job);
    return AudioClip::Open(folder.Path() / "tune.wav");
}

TEST(SoundBaking, ANoteHasItsPitchAndPeak) {
    const std::vector<std::int16_t> samples = Render("{peak: -6, layers: [{pitch: C#5, length: 1.1}]}");
    int cycles = 0;
    for (int i = 1; i < kSampleRate; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 554, 1);
    EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), INT16_MAX / 2, 1000);
}

TEST(SoundBaking, ALoopIsAsSmoothAtItsSeamAsAnywhere) {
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
        EXPECT_THAT([&] { Render(fmt::format("layers:\n  - {}", layer)); },
                    ThrowsMessage<ContentError>(HasSubstr("test.yaml:2")));
    }
}

TEST(MusicBaking, ATuneLoopsOnTheBarLineThroughRestsAndTempoChanges) {
    // abc2midi changes tempo one tick late.
    EXPECT_NEAR(BakeTune("C E G | [Q:1/4=60] c z z |").GetLength(), 4.5 * kSampleRate, 0.002 * kSampleRate);
}

TEST(MusicBaking, AnOverfullBarFailsTheTune) {
    EXPECT_THAT([] { BakeTune("C E G | C E G | C E G c | C3 |"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("tune.abc:6")));
}

}  // namespace
