#include <fmt/core.h>
#include <fmt/ranges.h>

#include "foundation/language.h"
#include "platform/core/named_enum.h"
#include "session/level_ids.h"
#include "session/level_session.h"
#include "support/flash_check.h"
#include "support/menu_test.h"
#include "ui/screens/lost_words.h"

namespace {

struct Reading {
    Edition edition;
    int language;
};

std::string_view NameOf(Edition edition) {
    return edition == Edition::Touch ? "touch" : "desktop";
}

/// Nothing a player sees flashes: every frame of the moments that light up the screen is drawn as the window would
/// show it, and no second may hold more than three general flashes or three red ones.
class FlashTest : public MenuTest {
protected:
    void TearDown() override {
        EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
        MenuTest::TearDown();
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
    LostBannerFlashTest() { options.edition = GetParam().edition; }
};

/// Both banners, each letter slammed down and the banner at rest after, in each language.
TEST_P(LostBannerFlashTest, NeitherWordFlashes) {
    constexpr int kBannerFrames = 240;
    const bool russian = GetParam().language == static_cast<int>(Language::Russian);
    const std::pair<EndState, std::string_view> ends[] = {
        {EndState::Killed, russian ? lost_banners::kScrappedWordRussian : lost_banners::kScrappedWord},
        {EndState::TakenAway, russian ? lost_banners::kCaughtWordRussian : lost_banners::kCaughtWord},
    };
    for (const auto& [state, word] : ends) {
        Relaunch();
        Driver::ChooseLanguage(GetParam().language);
        StartLevel(level_ids::kFirst);
        Step(30);
        const std::string what = fmt::format("lost banner {}, {}, {}", word,
                                             ::NameOf(static_cast<Language>(GetParam().language)),
                                             NameOf(GetParam().edition));
        FlashWatch watch(what);
        LevelSession::Instance().SetEndState(state);
        Step(kBannerFrames);
        ASSERT_EQ(LevelSession::Instance().GetEndState(), state);
        Judge(watch, what);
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

}  // namespace
