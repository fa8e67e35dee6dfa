/*
 * Plays whole games with bots and scripts to check that the campaign can be won, that care pays,
 * that progress is kept and that a run repeats exactly from its seed. PlayOnce relaunches, starts
 * a level and lets a bot play it. The result is read from the LevelSession singleton, so it has to
 * be read before the next relaunch.
 */
#include "characters/character_registry.h"
#include "drive/script.h"
#include "platform/audio/audio.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "session/scenes.h"
#include "support/menu_test.h"
#include "support/test_paths.h"

namespace {

constexpr int kSeedsToTry = 10;
constexpr int kTraineeLevel = 6;

class CampaignTest : public MenuTest {
protected:
    static EndState Outcome() { return LevelSession::Instance().GetEndState(); }
    /// The epilogue is left for the credits as soon as it is won, with no end state.
    static bool Won(int level) {
        return level == level_ids::kEpilogue ? LevelSession::Instance().completed : Outcome() == EndState::Won;
    }
    static PlayerProfile& Profile() { return SaveManager::Instance().GetProfile(); }
    static PlayMode FirstModeOf(int level) { return level == kTraineeLevel ? PlayMode::Trainee : PlayMode::Inspector; }

    EndState PlayOnce(int level, PlayMode mode, BotKind bot, int seed) {
        Relaunch(seed);
        StartLevel(level, mode);
        PlayAs(bot);
        return Outcome();
    }
    // Won is asked instead of the returned end state, because the epilogue is won without one. The
    // first win stops the search, so a level costs ten games at worst.
    bool WinsOnSomeSeed(int level, PlayMode mode) {
        for (int seed = 1; seed <= kSeedsToTry; ++seed) {
            PlayOnce(level, mode, BotKind::careful, seed);
            if (Won(level)) return true;
        }
        return false;
    }
};

TEST_F(CampaignTest, ANewPlayerLearnsLosesWinsAndQuitsAndFindsTheProgressLater) {
    StartAtTitle();
    ASSERT_EQ(Script::FromFile(SourceDir() / "tests/play/new_player.txt").Run(*driver), "");
    EXPECT_TRUE(engine->QuitRequested());

    Relaunch();
    StartAtTitle();
    Play("wait 120\nkey Return\nuntil screen 4");
    EXPECT_TRUE(Profile().IsLevelUnlocked(2));
    EXPECT_FALSE(Profile().IsLevelUnlocked(3));
    EXPECT_GT(Profile().GetRecord(1).GetBestScore(), 0);
}

TEST_F(CampaignTest, CarePaysInTheCanteen) {
    if (kSlowBuild) GTEST_SKIP() << "twenty whole games";
    constexpr int kFramesPerMinute = 60 * Time::kFramesPerSecond;
    int carefulWins = 0;
    int recklessWins = 0;
    for (int seed = 1; seed <= kSeedsToTry; ++seed) {
        const bool won = PlayOnce(1, PlayMode::Inspector, BotKind::careful, seed) == EndState::Won;
        // Adds 1 for a win that took between 2 and 15 minutes of game time, else 0. FrameCount has
        // to be read here, before the reckless game relaunches.
        carefulWins += won && Time::FrameCount() > 2 * kFramesPerMinute && Time::FrameCount() < 15 * kFramesPerMinute;
        recklessWins += PlayOnce(1, PlayMode::Inspector, BotKind::reckless, seed) == EndState::Won;
    }
    EXPECT_GE(carefulWins, 5);
    EXPECT_LE(recklessWins, 3);
}

TEST_F(CampaignTest, AnIdlePlayerNeitherWinsNorLoses) {
    StartLevel(1);
    // PlayAs returns whether the game ended, so false means that 36000 frames went by without a
    // result.
    EXPECT_FALSE(PlayAs(BotKind::idle, 36000));
}

TEST_F(CampaignTest, TheBeekeepersFindAPlayerWhoJustWaitsForTheClock) {
    constexpr int kHoldOutLevel = 18;
    for (int seed = 1; seed <= 3; ++seed) {
        Relaunch(seed);
        StartLevel(kHoldOutLevel);
        EXPECT_TRUE(PlayAs(BotKind::idle));
        EXPECT_NE(Outcome(), EndState::Won) << "seed " << seed;
    }
}

TEST_F(CampaignTest, TheSameSeedGivesTheSameRunAndTheSameSoundWhetherOrNotItIsDrawnOrHeard) {
    struct Run {
        std::optional<std::string> hash;
        std::vector<float> heard;
    };
    struct Ear final : AudioSink {
        void Write(std::span<const float> samples) override {
            heard.insert(heard.end(), samples.begin(), samples.end());
        }
        std::vector<float> heard;
    };
    const auto play = [this](int seed, bool drawn, bool heard) {
        Relaunch(seed);
        Ear ear;
        if (heard) Audio::GetMixer().AddSink(ear);
        StartLevel(1);
        PlayAs(BotKind::reckless, 700);
        driver->drawEveryFrame = drawn;
        PlayAs(BotKind::reckless, 100);
        // The sink is a local, so it has to leave the mixer before its samples are moved out and
        // it goes out of scope.
        if (heard) Audio::GetMixer().RemoveSink(ear);
        return Run{Report::Field("state_hash"), std::move(ear.heard)};
    };
    const Run first = play(7, false, true);
    // More than half the samples must sound, or two silent runs would pass as the same mix.
    ASSERT_GT(std::ranges::count_if(first.heard, [](float sample) { return sample != 0; }), first.heard.size() / 2);
    const Run again = play(7, true, true);
    EXPECT_EQ(again.hash, first.hash);
    EXPECT_TRUE(again.heard == first.heard) << "the mix differs";
    EXPECT_EQ(play(7, false, false).hash, first.hash);
    // Another seed must change the hash. This also catches a report without the field, where all
    // the runs would compare equal.
    EXPECT_NE(play(8, false, false).hash, first.hash);
}

TEST_F(CampaignTest, OneRunLeadsFromANewGameToTheEndOfTheLastLevel) {
    if (kSlowBuild) GTEST_SKIP() << "the whole campaign";
    constexpr int kLongestInterlude = 12000;
    const auto running = [] { return LevelSession::Instance().running; };
    const auto onMap = [] { return PageName() == "level_list" && !ScreenManager::IsOverlayVisible(); };
    // Every win up to the finale's tells the next part of the story; the new game's comes first.
    const auto toldAfter = [](int won) { return won <= level_ids::kFinale; };
    bool toldOne = false;
    const auto interlude = [&](const std::function<bool()>& done) {
        return StepUntil(
            [&] {
                // The flag gathers over the frames of the wait, since the intro may be over by the
                // time done() holds.
                toldOne |= Scene::CurrentName() == scenes::kIntro;
                return done();
            },
            kLongestInterlude);
    };
    StartAtTitle();
    Play("wait 120\nkey Return");
    for (int level = 0; level <= level_ids::kLast; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(interlude([&] { return running() || onMap(); }));
        // Reads the flag and clears it for the next wait. A story is due before level 0, and after
        // that when the level just won is no later than the finale.
        EXPECT_EQ(std::exchange(toldOne, false), level == 0 || toldAfter(level - 1));
        if (!running()) {
            // The map counts from 0 and starts with level 1, so level 3 is at index 2. The limit
            // on presses ends the search if the highlight never gets there.
            for (int presses = 0; Highlighted() != level - 1 && presses < level_ids::kLast; ++presses)
                Press(Key::Right);
            Press(Key::Return, 3);
            ASSERT_TRUE(interlude(running));
            // An intro on the way from the map into the level is not the story that the next round
            // looks for.
            toldOne = false;
        }
        ASSERT_EQ(LevelSession::Instance().levelId, level);
        ASSERT_EQ(LevelSession::GetPlayMode() == PlayMode::Trainee, level == kTraineeLevel);
        // The condition itself plays the game, so its order matters: PlayAs, then Won, then the
        // limit. With 2 * 10 retries a level gets at most 21 games, and a game that reaches no end
        // stops the loop at once.
        for (int attempt = 0; PlayAs(BotKind::careful) && !Won(level) && attempt < 2 * kSeedsToTry; ++attempt) {
            Play("wait 300\nkey Space\nuntil running 1");
        }
        ASSERT_TRUE(Won(level));
        const bool reported =
            level != level_ids::kTutorial && level != level_ids::kFinale && level != level_ids::kEpilogue;
        if (reported) Play("until screen 6\nwait 700\nkey Return");
        EXPECT_GT(Profile().GetRecord(level).GetBestScore(), 0);
    }
    EXPECT_TRUE(interlude(onMap));
    EXPECT_FALSE(toldOne);
}

class EachLevel : public CampaignTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Campaign, EachLevel, testing::Range(0, level_ids::kLast + 1));

TEST_P(EachLevel, CanBeWon) {
    if (kSlowBuild && GetParam() % 4 != 0) GTEST_SKIP() << "every fourth level is enough here";
    EXPECT_TRUE(WinsOnSomeSeed(GetParam(), FirstModeOf(GetParam())));
}

TEST_P(EachLevel, SurvivesTheMonkeyInBothEditions) {
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        // The edition has to be chosen before the relaunch. The level number doubles as the seed,
        // and nothing is expected of the outcome: getting through 2500 frames is the test.
        options.edition = edition;
        Relaunch(GetParam());
        StartLevel(GetParam());
        PlayAs(BotKind::monkey, 2500);
    }
}

class EachMode : public CampaignTest, public testing::WithParamInterface<PlayMode> {};
INSTANTIATE_TEST_SUITE_P(Campaign, EachMode, testing::ValuesIn(EnumValues<PlayMode>()));

TEST_P(EachMode, WinsInTheCanteen) {
    EXPECT_TRUE(WinsOnSomeSeed(1, GetParam()));
}

}  // namespace
