/*
 * Plays sounds through the audio manager in a running game and judges them by the samples that the
 * mixer gives out, or by the volume of the sound's source. The fixture is itself a sink: it joins
 * the mixer while Listen steps the game and leaves it again with what it heard. The manager and
 * the settings are single shared objects, so SetUp loads the options and initialises the manager
 * before each test. The last two tests look at the clips and the definitions instead of at
 * playback.
 */
#include <set>

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "foundation/game_settings.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "presentation/intro/modules/sound_cue_catalog.h"
#include "support/clip_samples.h"
#include "support/game_test.h"

using namespace sounds;

namespace {

class AudioTest : public GameTest, private AudioSink {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Settings().Load();
        Manager().Init();
    }

    static AudioManager& Manager() { return AudioManager::Instance(); }
    static GameSettings& Settings() { return GameSettings::GetInstance(); }
    // The sound must have an entry at this moment: FindEntry gives null once a fade-out has ended,
    // and its answer is used here without a check.
    static float VolumeOf(const SoundDefinition& sound) { return Manager().FindEntry(sound)->source->Volume(); }

    /// What comes out of the mixer over that many frames.
    std::vector<float> Listen(int frames) {
        Audio::GetMixer().AddSink(*this);
        Step(frames);
        // Leaving the mixer here keeps the frames of a plain Step out of the next recording.
        Audio::GetMixer().RemoveSink(*this);
        // The exchange leaves the buffer empty, so each call answers only its own frames.
        return std::exchange(heard, {});
    }

    // The root of the mean square, on the scale of the samples given: 0.5 and -0.5 give 0.5. It
    // needs at least one sample, since it divides by their number.
    static double Level(const std::vector<float>& samples) {
        double energy = 0;
        for (const float sample : samples) energy += sample * sample;
        return std::sqrt(energy / static_cast<double>(samples.size()));
    }

private:
    void Write(std::span<const float> samples) override { heard.insert(heard.end(), samples.begin(), samples.end()); }

    std::vector<float> heard;
};

TEST_F(AudioTest, EachCategoryIsHeardAtItsFactorTimesItsOption) {
    // With the master gain at 1, what is left to measure is the category's factor times the
    // option.
    Audio::GetMixer().SetMasterGain(1);
    const std::shared_ptr<const AudioClip> clip = Audio::LoadClip(kSound042.clipPath);
    // As many samples as five frames take from one channel, to match the five frames heard below.
    std::vector<float> full(clip->samples.begin(), clip->samples.begin() + 5 * Mixer::kSamplesPerFrame);
    // The clip holds 16-bit numbers while the mixer gives out floats with full scale at 1, hence
    // the division.
    const double fullLevel = Level(full) / 32768;

    // Every step that the volume lists offer, for each of the three options, and never the same for all three.
    for (int music = 0; music <= 100; music += 10) {
        const int effects = 100 - music;
        // The remainder by 110 keeps all eleven steps from 0 to 100 in play: music at 70 gives
        // 100, at 80 it gives 0 and at 100 it gives 20.
        const int third = (music + 30) % 110;
        Settings().SetMusicVolume(std::to_string(music));
        Settings().SetEffectsVolume(std::to_string(effects));
        Settings().SetThirdVolume(std::to_string(third));
        // Indexed by the category's number, so the order must be that of the enum, and a new
        // category needs a factor here. With music at 40, effects stand at 60 and the third option
        // at 70, so the first entry is 20, the third 6 and the eighth 70.
        const double percent[] = {0.5 * music, 0.5 * music,   0.1 * effects,  0.5 * effects,  0.5 * effects,
                                  1.0 * third, 0.2 * effects, 0.75 * effects, 0.05 * effects, 0.3 * effects};
        for (const SoundCategory category : EnumValues<SoundCategory>()) {
            Manager().Play(kSound042, category);
            EXPECT_NEAR(100 * Level(Listen(5)) / fullLevel, percent[ToInt(category)], 0.01) << NameOf(category);
            // A sound that is still playing is not started anew, so without this stop the next
            // category would not get a play of its own.
            Manager().Stop(kSound042);
        }
    }
}

TEST_F(AudioTest, TheStrikeStandsOutFromTheMusicAndAPileUpDoesNotClip) {
    Manager().Play(kMusic01, SoundCategory::LevelMusic, Playback::Loop);
    Step(600);
    const double music = Level(Listen(300));
    Manager().Play(kSound042, SoundCategory::Noise);
    // Levels are amplitudes, so the factor is 20: the 8 dB asked for below are about 2.5 times the
    // music's level. The music plays on under the strike and is part of what is measured.
    const double gain = 20 * std::log10(Level(Listen(10)) / music);
    RecordProperty("strikeOverMusicDb", std::to_string(gain));
    EXPECT_GT(gain, 8);

    // Twenty shots start in the same frame, on top of the music and the strike.
    for (int i = 0; i < 20; ++i) Manager().PlayOneShotAt(kLetterSound, {}, 1);
    const std::vector<float> mix = Listen(20);
    EXPECT_LT(*std::max_element(mix.begin(), mix.end()), 1);
}

TEST_F(AudioTest, APlayingSoundIsNotRestartedAndAPausedOneResumes) {
    Manager().Play(kDeathSound);
    // Sixty frames are enough for the sound to end by itself, so this is the whole of it with some
    // silence after it.
    const std::vector<float> whole = Listen(60);
    EXPECT_FALSE(Manager().IsPlaying(kDeathSound));

    Manager().Play(kDeathSound);
    Step(5);
    // Neither a restart nor the loop asked for here may take effect, or the rest would no longer
    // match the first hearing.
    Manager().Play(kDeathSound, SoundCategory::Cue, Playback::Loop);
    Step(5);
    Manager().Pause(kDeathSound);
    EXPECT_EQ(Level(Listen(3)), 0);
    Manager().Play(kDeathSound);
    const std::vector<float> rest = Listen(50);
    // Five and five frames went by before the pause and fifty after it, which makes the sixty of
    // the first hearing. The rest must therefore equal its last fifty frames, and the three paused
    // ones must not have moved the sound on. Comparing from the back lines the two up.
    EXPECT_TRUE(std::equal(rest.rbegin(), rest.rend(), whole.rbegin()));
}

TEST_F(AudioTest, ASoundSurvivesTheObjectItWasPlacedUnder) {
    // The plus turns each lambda into a plain function pointer, which gives the list a single
    // element type.
    for (const auto remove : {+[](GameObject& o) { o.Destroy(); }, +[](GameObject& o) { o.SetActive(false); }}) {
        const Ref<GameObject> machine = GameObject::Create("Machine");
        Manager().Play(kRoomSound, SoundCategory::Effects, Playback::Loop);
        Manager().PlayAt(kRoomSound, machine, {});
        remove(*machine);
        Step();
        EXPECT_EQ(Level(Listen(1)), 0);
        // The sound was last placed under an object that is now gone or inactive, and a plain play
        // must still be heard.
        Manager().Play(kRoomSound);
        EXPECT_GT(Level(Listen(1)), 0);
        Manager().StopAll();
    }
}

TEST_F(AudioTest, StoppingTheEffectsSparesTheMusic) {
    Manager().Play(kMenuMusic, SoundCategory::MenuMusic, Playback::Loop);
    Manager().Play(kAmbience30, SoundCategory::Ambience, Playback::Loop);
    Manager().StopEffects();
    EXPECT_TRUE(Manager().IsPlaying(kMenuMusic));
    EXPECT_FALSE(Manager().IsPlaying(kAmbience30));
}

TEST_F(AudioTest, TheListenerFollowsItsTargetAndOutlastsIt) {
    const Ref<GameObject> body = Spawn("at: [30, 40]");
    Manager().SetFollowTarget(body);
    Step(2);
    body->Destroy();
    Step(2);
    // The listener must still be found once its target is destroyed, and must stay where the
    // target last was.
    EXPECT_EQ(GameObject::Find("Listener")->Position(), Vec3(30, 40, 0));
}

TEST_F(AudioTest, FadesRespectTheOptionsAndLeaveTheSoundPlayable) {
    for (const auto& [option, volume] : {std::pair{"100", 0.5F}, {"50", 0.25F}, {"0", 0.0F}}) {
        Settings().SetEffectsVolume(option);
        Manager().Play(kRoomSound, SoundCategory::Effects, Playback::Loop, Onset::FadeIn);
        Step(5);
        // The fade has risen to 0.1 after five frames, unless the sound's own volume is lower:
        // with the option at 0 it stays at 0.
        EXPECT_NEAR(VolumeOf(kRoomSound), std::min(volume, 0.1F), 1e-4);
        Step(20);
        // Compared exactly, since the fade has to land on the volume and not just come near it.
        EXPECT_EQ(VolumeOf(kRoomSound), volume);
        Manager().FadeOut(kRoomSound);
        Step(12);
        // After twelve frames only the fade from 0.5 is still under way, and the lower volumes are
        // already silent. One frame more ends that one too, and its entry is gone.
        EXPECT_EQ(Manager().IsPlaying(kRoomSound), volume == 0.5F);
        Step();
        EXPECT_FALSE(Manager().FindEntry(kRoomSound));
    }
}

TEST_F(AudioTest, ATrackThatFadesInIsHeardInWhicheverArrangementPlays) {
    Settings().SetMusicVolume("80");
    // The other arrangement is chosen only while it still has a voice from an earlier play.
    for (int round = 0; round < 20; ++round) {
        Manager().ReleaseAll();
        Manager().Play(kMusic02Alt, SoundCategory::LevelMusic);
        Manager().Stop(kMusic02Alt);
        Manager().Play(kMusic02, SoundCategory::LevelMusic, Playback::Loop, Onset::FadeIn);
        Step(30);
        const SoundDefinition heard = Manager().IsPlaying(kMusic02) ? kMusic02 : kMusic02Alt;
        ASSERT_TRUE(Manager().IsPlaying(heard)) << round;
        // The option of 80 percent times the music's factor of 0.5.
        EXPECT_FLOAT_EQ(VolumeOf(heard), 0.4F) << round << ": " << heard.clipPath;
    }
}

TEST_F(AudioTest, NewOptionsReachPlayingSoundsExceptTheQuietAndLoudCues) {
    Manager().Play(kRoomSound, SoundCategory::Ambience);
    Manager().Play(kDeathSound, SoundCategory::CueQuiet);
    Settings().SetEffectsVolume("50");
    Settings().SaveAndApplyVolume();
    EXPECT_FLOAT_EQ(VolumeOf(kRoomSound), 0.25F);
    // Had the quiet cue followed the option down to 50, it would stand at 0.1.
    EXPECT_FLOAT_EQ(VolumeOf(kDeathSound), 0.2F);
}

TEST_F(AudioTest, LevelsGetTheirTrackOrItsAlternate) {
    int alternates = 0;
    for (int i = 0; i < 400; ++i) alternates += Manager().GetLevelMusic(2) == kMusic02Alt;
    // With even chances the spread of 400 draws is 10, so 35 allows three and a half times that
    // before the test fails.
    EXPECT_NEAR(alternates, 200, 35);

    Manager().SetAlternateMusic(true);
    // The choice of alternates has to outlast a restart of the game, after which the manager must
    // be initialised again.
    Relaunch();
    Manager().Init();
    for (const auto& [level, music] : {std::pair{5, kMusic11Alt},
                                       {11, kMusic05Alt},
                                       {20, kMusic10Alt},
                                       {21, kMusic12Alt},
                                       {600, kMusic01Alt},
                                       {-1, kMusic01Alt}}) {
        EXPECT_EQ(Manager().GetLevelMusic(level), music) << level;
    }
    EXPECT_EQ(Manager().ResolveAlternate(kSound009), kSound009) << "it only shares the clip";
}

TEST_F(AudioTest, EveryClipExistsIsItsOwnAndIsNeitherSilentNorClippedAndLoopsJoinUp) {
    std::set<std::string_view> seen;
    std::set<std::size_t> contents;
    std::vector<double> musicLevels;
    // The intros' cues bring clips of their own as well.
    std::vector<SoundDefinition> definitions;
    for (const SoundDefinition* sound : All()) definitions.push_back(*sound);
    for (const SoundCue cue : EnumValues<SoundCue>()) definitions.push_back(SoundCueCatalog::GetCue(cue));
    for (const SoundDefinition& sound : definitions) {
        const std::string_view path = sound.clipPath;
        // Definitions may share a clip or have none, and each clip is measured once.
        if (path.empty() || !seen.insert(path).second) continue;
        SCOPED_TRACE(path);
        const std::shared_ptr<const AudioClip> clip = Audio::LoadClip(path);
        ASSERT_TRUE(clip);
        const std::vector<float> samples = SamplesOf(clip);
        // Compares the decoded samples by hash, so that the same sound under two paths is found.
        EXPECT_TRUE(contents
                        .insert(std::hash<std::string_view>()(
                            {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)}))
                        .second);

        const std::size_t count = samples.size();
        float peak = 0;
        float steepest = 0;
        double energy = 0;
        // Samples of the channels alternate, so the one before in the same channel lies that many
        // places back. The count starts where there is one.
        for (std::size_t i = clip->channels; i < count; ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - clip->channels]));
            energy += samples[i] * samples[i];
        }
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(1000 / 32768.0F), testing::Lt(1)));
        const bool music = path.starts_with("music/");
        if (music) {
            musicLevels.push_back(10 * std::log10(energy / static_cast<double>(count)));
            EXPECT_TRUE(clip->IsCompressed());
        }
        if (music || path.ends_with("_loop") || path.starts_with("sounds/ambience/") ||
            path.starts_with("sounds/intros/moods/")) {
            // The step from the last sample back to the first may be no larger than the largest
            // step inside the clip, or the loop would click.
            EXPECT_LE(std::abs(samples[0] - samples[count - clip->channels]), steepest);
        }
    }
    // Less than 3 dB apart means that the loudest track has less than twice the mean power of the
    // quietest. At least one music clip must have been found.
    EXPECT_LT(std::ranges::max(musicLevels) - std::ranges::min(musicLevels), 3);
}

TEST_F(AudioTest, DefinitionsAreDistinctAndEveryBakedClipHasOne) {
    std::set<std::string_view> lookupNames;
    std::set<std::string, std::less<>> paths;
    for (const SoundDefinition* sound : All()) {
        EXPECT_TRUE(lookupNames.insert(sound->lookupName).second) << sound->lookupName;
        if (!sound->clipPath.empty()) paths.emplace(sound->clipPath);
    }
    EXPECT_EQ(lookupNames.size(), 172);
    // Of 172 definitions two have no path, which leaves 170, and three more repeat a path. Both
    // totals change whenever a sound is added or taken away.
    EXPECT_EQ(paths.size(), 167) << "two are empty, and three share a clip";

    // The intros' cues bring clips of their own, and none of them is one of the game's.
    for (const SoundCue cue : EnumValues<SoundCue>()) {
        const SoundDefinition sound = SoundCueCatalog::GetCue(cue);
        // A cue whose name the game knows uses the game's sound, whose path is already in the set.
        // Others add theirs, which the search through the baked files below relies on.
        if (!Find(sound.lookupName)) {
            EXPECT_TRUE(paths.emplace(sound.clipPath).second) << NameOf(cue);
        }
    }
    const std::filesystem::path& baked = engine->Config().bakedDir;
    for (const auto& file : std::filesystem::recursive_directory_iterator(baked)) {
        // Definitions name a clip by its path within the baked folder without the extension, so
        // that is cut off here and read from the file's own path below.
        const std::string path = file.path().lexically_relative(baked).replace_extension();
        if (file.path().extension() == ".wav" || file.path().extension() == ".ogg") {
            EXPECT_TRUE(paths.contains(path)) << path << " belongs to no sound";
        }
    }
}

}  // namespace
