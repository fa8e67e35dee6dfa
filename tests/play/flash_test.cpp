#include <fmt/core.h>
#include <fmt/ranges.h>

#include "app/start_game.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "foundation/language.h"
#include "npc/brain/npc_brain.h"
#include "objects/events/level_event_object.h"
#include "objects/events/level_event_registry.h"
#include "platform/core/named_enum.h"
#include "platform/scene/scene.h"
#include "presentation/intro/intro_catalog.h"
#include "session/level_ids.h"
#include "session/level_session.h"
#include "session/scenes.h"
#include "support/flash_check.h"
#include "support/menu_test.h"
#include "ui/screens/letter_banner.h"
#include "ui/screens/lost_words.h"

namespace {

struct Reading {
    Edition edition;
    int language;
};

std::string_view NameOf(Edition edition) {
    return edition == Edition::Touch ? "touch" : "desktop";
}

/// The game drawn at one pixel to the unit, as the recorder films it: a quarter of the screen is as large at any
/// size, and whole levels are long to draw at the window's.
constexpr Resolution kPlaySize{640, 360};

/// Nothing a player sees flashes: every frame of the moments that light up the screen is drawn as the window would
/// show it, and no second may hold more than three general flashes or three red ones.
class FlashTest : public MenuTest {
protected:
    explicit FlashTest(Edition edition = Edition::Desktop) { options.edition = edition; }

    void TearDown() override {
        EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
        MenuTest::TearDown();
    }

    /// Starts the level, and measures every frame of what `happen` steps through.
    void WatchInLevel(int level, const std::string& what, const std::function<void()>& happen) {
        StartLevel(level);
        FlashWatch watch(what, kPlaySize);
        happen();
        Judge(watch, what);
    }

    /// Takes what the watch found, and records the worst second of each kind.
    void Judge(const FlashWatch& watch, std::string_view what) {
        const FlashCheck::Second general = watch.check.Worst(FlashCheck::Kind::General);
        const FlashCheck::Second red = watch.check.Worst(FlashCheck::Kind::Red);
        RecordProperty(fmt::format("{}: frames", what), watch.check.Frames());
        RecordProperty(fmt::format("{}: general", what), general.flashes);
        RecordProperty(fmt::format("{}: red", what), red.flashes);
        const std::vector<std::string> found = watch.check.Faults();
        faults.insert(faults.end(), found.begin(), found.end());
        EXPECT_GT(watch.check.Frames(), 0) << what << " was never drawn";
    }

    std::vector<std::string> faults;
};

class LostBannerFlashTest : public FlashTest, public testing::WithParamInterface<Reading> {
protected:
    LostBannerFlashTest() : FlashTest(GetParam().edition) {}
};

/// Both banners, each letter slammed down and the banner at rest after, in each language.
TEST_P(LostBannerFlashTest, NeitherWordFlashes) {
    constexpr int kBannerFrames = 240;
    const bool russian = GetParam().language == static_cast<int>(Language::Russian);
    if (kSlowBuild && !russian && GetParam().language != static_cast<int>(Language::English))
        GTEST_SKIP() << "the other languages show the English banner";
    const std::pair<EndState, std::string_view> ends[] = {
        {EndState::Killed, russian ? lost_banners::kScrappedWordRussian : lost_banners::kScrappedWord},
        {EndState::TakenAway, russian ? lost_banners::kCaughtWordRussian : lost_banners::kCaughtWord},
    };
    for (const auto& [state, word] : ends) {
        Relaunch();
        Driver::ChooseLanguage(GetParam().language);
        const std::string what =
            fmt::format("lost banner {}, {}, {}", word, ::NameOf(static_cast<Language>(GetParam().language)),
                        NameOf(GetParam().edition));
        WatchInLevel(level_ids::kFirst, what, [&] {
            LevelSession::Instance().SetEndState(state);
            Step(kBannerFrames);
            ASSERT_EQ(LevelSession::Instance().GetEndState(), state);
            const std::vector<Ref<LetterBanner>> banners = Scene::FindComponents<LetterBanner>();
            ASSERT_EQ(banners.size(), 1U);
            EXPECT_TRUE(banners[0]->Object().FindChild("Title")->ActiveSelf()) << what << " has not come down by then";
        });
    }
}

std::vector<Reading> Readings() {
    std::vector<Reading> readings;
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        for (int language = 0; language < 10; ++language) readings.push_back({edition, language});
    }
    return readings;
}

std::string ReadingName(const testing::TestParamInfo<Reading>& run) {
    return fmt::format("{}{}", run.param.edition == Edition::Touch ? "Touch" : "Desktop",
                       ::NameOf(static_cast<Language>(run.param.language)));
}

INSTANTIATE_TEST_SUITE_P(, LostBannerFlashTest, testing::ValuesIn(Readings()), ReadingName);

class EditionFlashTest : public FlashTest, public testing::WithParamInterface<Edition> {
protected:
    EditionFlashTest() : FlashTest(GetParam()) {}

    std::string In(std::string_view what) const { return fmt::format("{}, {}", what, NameOf(GetParam())); }
};

/// A witness calls the Wardens, and the player is knocked out and falls, each with the red wash over the screen.
TEST_P(EditionFlashTest, TheAlarmAndTheFall) {
    WatchInLevel(level_ids::kFirst, In("the alarm"), [this] {
        const CharacterList everyone = CharacterRegistry::GetAllCharacters();
        const auto witness =
            std::ranges::find_if(everyone, [](const CharacterPtr& one) { return !one->state.isPlayer; });
        ASSERT_NE(witness, everyone.end());
        (*witness)->brain->RaiseAlarm();
        Step(30);
        LevelSession::Instance().FlashScreen();
        Step(20);
        LevelSession::Instance().FlashScreen();
        Step(900);
    });
}

/// The report of a won level, its figures counted up and its stamp come down.
TEST_P(EditionFlashTest, TheScoreSheet) {
    WatchInLevel(level_ids::kFirst, In("the score sheet"), [this] {
        LevelSession::Instance().KillAllAndComplete();
        ASSERT_TRUE(StepUntil([] { return PageName() == "level_result"; }, 1200));
        Step(900);
    });
}

/// The epilogue won, the credits roll to their end and leave for the map.
TEST_P(EditionFlashTest, TheCredits) {
    WatchInLevel(level_ids::kEpilogue, In("the credits"), [this] {
        LevelSession::Instance().KillAllAndComplete();
        ASSERT_TRUE(StepUntil([] { return Scene::CurrentName() == scenes::kCredits; }, 600));
        ASSERT_TRUE(StepUntil([] { return Scene::CurrentName() == scenes::kMenu; }, 6000));
        Step(120);
    });
}

INSTANTIATE_TEST_SUITE_P(, EditionFlashTest, testing::Values(Edition::Desktop, Edition::Touch),
                         [](const auto& run) { return run.param == Edition::Touch ? "Touch" : "Desktop"; });

struct Moment {
    Edition edition;
    int index;
};

/// Each in one edition, the two in turn.
std::vector<Moment> MomentsInTurn(int count) {
    std::vector<Moment> moments;
    for (int index = 0; index < count; ++index)
        moments.push_back({index % 2 ? Edition::Touch : Edition::Desktop, index});
    return moments;
}

std::string MomentName(const testing::TestParamInfo<Moment>& run) {
    return fmt::format("{}{}", run.param.edition == Edition::Touch ? "Touch" : "Desktop", run.param.index);
}

class MomentFlashTest : public FlashTest, public testing::WithParamInterface<Moment> {
protected:
    MomentFlashTest() : FlashTest(GetParam().edition) {}

    std::string In(std::string_view what) const {
        return fmt::format("{} {}, {}", what, GetParam().index, NameOf(GetParam().edition));
    }
    /// Where whole games take long, every fourth is enough.
    bool Sampled() const { return !kSlowBuild || GetParam().index % 4 == 0; }
};

using LevelStartFlashTest = MomentFlashTest;

/// A level starts from the dark of its loading screen into the lit level, chosen on the map and restarted. Going
/// down into the dark and up again is one flash by itself at most; a lit frame shown on the way, darkened again
/// before the reveal, would make it a blink.
TEST_P(LevelStartFlashTest, GoesFromTheDarkStraightToTheLevel) {
    constexpr int kLongestStart = 600;
    const int level = GetParam().index;
    const auto started = [] { return LevelSession::Instance().running && !ScreenManager::IsOverlayVisible(); };
    const auto watchStart = [&](const std::string& what, const std::function<void()>& start) {
        FlashWatch watch(what, kPlaySize);
        start();
        ASSERT_TRUE(StepUntil(started, kLongestStart)) << what;
        Step(60);
        EXPECT_EQ(LevelSession::Instance().levelId, level) << what;
        EXPECT_LE(watch.check.Worst(FlashCheck::Kind::General).flashes, 1) << what << " blinks";
        Judge(watch, what);
    };
    StartAtMap(level);
    watchStart(In("the start from the map of level"), [this] {
        Press(Key::Return);
        ASSERT_EQ(PageName(), "play_modes");
        Tap(Vec2{320, 104});
    });
    watchStart(In("the restart of level"), [] { LevelSession::Instance().RestartWithNewSeed(); });
}

INSTANTIATE_TEST_SUITE_P(, LevelStartFlashTest,
                         testing::Values(Moment{Edition::Desktop, 1}, Moment{Edition::Touch, 2},
                                         Moment{Edition::Desktop, 5}, Moment{Edition::Touch, 10}),
                         MomentName);

using IntroFlashTest = MomentFlashTest;

/// Every intro from its first frame until it leaves for the menus. The two editions show the same pictures.
TEST_P(IntroFlashTest, PlaysThrough) {
    constexpr int kLongestIntro = 8000;
    if (!Sampled()) GTEST_SKIP() << "every fourth is enough here";
    StartGame();
    const std::string what = In("intro");
    FlashWatch watch(what, kPlaySize);
    Driver::ChooseIntro(GetParam().index);
    ASSERT_EQ(Scene::CurrentName(), scenes::kIntro);
    ASSERT_TRUE(StepUntil([] { return Scene::CurrentName() != scenes::kIntro; }, kLongestIntro));
    Judge(watch, what);
}

INSTANTIATE_TEST_SUITE_P(, IntroFlashTest, testing::ValuesIn(MomentsInTurn(IntroCatalog::kCount)), MomentName);

using EventFlashTest = MomentFlashTest;

/// Every vehicle and visitor of a level called in at once, on its way in, there and away again.
TEST_P(EventFlashTest, EveryEventOfTheLevel) {
    if (!Sampled()) GTEST_SKIP() << "every fourth is enough here";
    WatchInLevel(GetParam().index, In("the events of level"), [this] {
        int started = 0;
        for (const Ref<LevelEventObject>& event : LevelEventRegistry::GetInstance().GetAll()) {
            if (event->GetState() != LevelEventState::Idle) continue;
            event->SetDeparture(DepartureRule::Timed, 300);
            event->Begin();
            ++started;
        }
        Step(1200);
        RecordProperty("events", started);
    });
}

INSTANTIATE_TEST_SUITE_P(, EventFlashTest, testing::ValuesIn(MomentsInTurn(level_ids::kLast + 1)), MomentName);

using RecklessFlashTest = MomentFlashTest;

/// The reckless bot through every level to its loss: strikes, witnesses, the alarm, the Wardens and the banner.
TEST_P(RecklessFlashTest, PlaysTheLevelThrough) {
    if (!Sampled()) GTEST_SKIP() << "every fourth is enough here";
    WatchInLevel(GetParam().index, In("the reckless bot in level"), [this] {
        ASSERT_TRUE(PlayAs(BotKind::reckless));
        Step(300);
    });
}

INSTANTIATE_TEST_SUITE_P(, RecklessFlashTest, testing::ValuesIn(MomentsInTurn(level_ids::kLast + 1)), MomentName);

/// The careful bot through two levels, one on the desktop and one on a touch screen: each takes minutes of
/// play, too long to draw every level's.
class CarefulFlashTest : public FlashTest, public testing::WithParamInterface<int> {
protected:
    CarefulFlashTest() : FlashTest(GetParam() % 2 == 0 ? Edition::Touch : Edition::Desktop) {}
};

TEST_P(CarefulFlashTest, PlaysTheLevelThrough) {
    if (kSlowBuild) GTEST_SKIP() << "minutes of play";
    const std::string what = fmt::format("the careful bot in level {}, {}", GetParam(), NameOf(options.edition));
    WatchInLevel(GetParam(), what, [this] {
        ASSERT_TRUE(PlayAs(BotKind::careful));
        Step(300);
    });
}

INSTANTIATE_TEST_SUITE_P(, CarefulFlashTest, testing::Values(4, 15));

}  // namespace
