/*
 * Feeds events to the achievement manager, directly or by playing, and checks the stored progress,
 * the banners and the play modes that achievements unlock. Progress has to last across launches,
 * while some counts start again with a run or a reset. The last test covers the analytics log, its
 * loss percentages and its limit on size.
 */
#include "characters/character_registry.h"
#include "foundation/localized_text.h"
#include "platform/services/analytics.h"
#include "platform/services/files.h"
#include "session/achievements/achievement_manager.h"
#include "session/achievements/platform_services.h"
#include "session/game_analytics.h"
#include "session/scene_starters.h"
#include "support/arena_test.h"
#include "support/yard_test.h"
#include "ui/hud/combo_tracker.h"

namespace {

class AchievementsTest : public YardTest {
protected:
    static void Report(StatEvent event, int times = 1) {
        for (int i = 0; i < times; ++i) AchievementManager::Instance().Report(event);
    }
    static std::string_view IdentifierOf(AchievementId id) {
        return MenuSceneStarter::GetPlatformServices().GetIdentifier(id);
    }
    static double Percent(AchievementId id) { return PlatformServices::GetStoredProgress(IdentifierOf(id)); }
    /// Empty while no banner shows.
    static std::string Banner() {
        const Ref<GameObject> title = GameObject::Find("Card/Title");
        return title ? TextOf(title) : "";
    }
};

TEST_F(AchievementsTest, AComboCompletesShowsBannersAndUnlocksItsModeForGood) {
    StartLevel(1);
    for (int kill = 0; kill < 20; ++kill) LevelSession::GetComboTracker().Report(ComboKind::Strike);
    EXPECT_TRUE(PlatformServices::IsPlayModeFlagSet(PlayMode::Wrecker));
    // The banners show one after another, so the waits must follow their order. The empty title at
    // the end waits for the last one to go.
    for (const char* title : {"PROMOTED", "BATCH JOB", "BULK ORDER", ""}) {
        EXPECT_TRUE(StepUntil([title] { return Banner() == title; }, 300)) << title;
    }

    // The achievements alone bring the flags back.
    engine.reset();
    ASSERT_TRUE(std::filesystem::remove(DataDir() / "settings.txt"));
    Relaunch();
    StartLevel(1);
    EXPECT_TRUE(PlatformServices::IsPlayModeFlagSet(PlayMode::Wrecker));
    EXPECT_TRUE(PlatformServices::IsPlayModeFlagSet(PlayMode::Auditor));
    EXPECT_FALSE(PlatformServices::IsPlayModeFlagSet(PlayMode::Phantom));
    // This achievement is already complete, so a repeat must not bring its banner back.
    Report(StatEvent::Combo20);
    Step(5);
    EXPECT_EQ(Banner(), "");
}

TEST_F(AchievementsTest, StepsAddUpAcrossLaunches) {
    for (int launch = 1; launch <= 3; ++launch) {
        Relaunch();
        StartLevel(1);
        Report(StatEvent::ObjectUsed, 10);
        AchievementManager::Instance().EvaluateAtLevelEnd();
        // Ten uses are worth 20 percent, so the full count is 50, and the three launches store 20,
        // 40 and 60.
        EXPECT_NEAR(Percent(AchievementId::ObjectUsed), 20 * launch, 1e-6);
        EXPECT_EQ(PlatformServices::IsAchievementCompleted(IdentifierOf(AchievementId::NoObjectUsed)), launch == 3);
    }
}

TEST_F(AchievementsTest, BeingSeenSpoilsOneRunOnly) {
    StartLevel(1);
    AchievementManager::Instance().ReportAmount(StatEvent::Unseen, -1);
    KillTargets();
    EXPECT_FALSE(PlatformServices::IsPlayModeFlagSet(PlayMode::Phantom));
    // The first run stays spoiled even though its targets were killed. The restart clears that, so
    // the same kills now count.
    Session().Restart(Seed::Renew);
    AwaitNextRun();
    KillTargets();
    EXPECT_TRUE(PlatformServices::IsPlayModeFlagSet(PlayMode::Phantom));
}

TEST_F(AchievementsTest, CountersNeedTheirTargetAndARegularLevel) {
    StartLevel(level_ids::kCloseUp);
    // These five would be enough on a regular level. Had they counted, the four reported on level
    // 3 would already find the mode unlocked.
    Report(StatEvent::HobbyObserved, 5);
    Profile().SetSelectedLevel(3);
    Report(StatEvent::HobbyObserved, 4);
    EXPECT_FALSE(PlatformServices::IsPlayModeFlagSet(PlayMode::Trainee));
    Report(StatEvent::HobbyObserved);
    EXPECT_TRUE(PlatformServices::IsPlayModeFlagSet(PlayMode::Trainee));

    Report(StatEvent::CharacterKilled, 29);
    AchievementManager::Instance().ResetCounters(StatEvent::CharacterKilled);
    Report(StatEvent::CharacterKilled, 29);
    // 29 + 29 is more than the 30 needed, but the reset between them starts the count again.
    // Nothing is stored for a part of the way: progress jumps from 0 to 100 with the thirtieth.
    EXPECT_EQ(Percent(AchievementId::CharacterKilled), 0);
    Report(StatEvent::CharacterKilled);
    EXPECT_EQ(Percent(AchievementId::CharacterKilled), 100);
}

TEST_F(AchievementsTest, EveryAchievementHasItsTexts) {
    StartAtTitle();
    for (const AchievementId id : EnumValues<AchievementId>()) {
        if (id == StatEvent::GameStarted) continue;
        const std::string key = "achievement." + std::string(IdentifierOf(id));
        EXPECT_TRUE(LocalizedTextStore::IsKnownKey(key) && LocalizedTextStore::IsKnownKey(key + ".how")) << NameOf(id);
    }
}

using EarningModesTest = ArenaTest;

TEST_F(EarningModesTest, HearingOutFiveUnitsUnlocksTheTrainee) {
    StartArena();
    for (int chats = 0; chats < 5; ++chats) {
        // Checked before each talk, so the mode must still be locked after four of them and open
        // with the fifth.
        EXPECT_FALSE(PlatformServices::IsPlayModeFlagSet(PlayMode::Trainee));
        const CharacterPtr unit = AddUnit(kMiddle + Vec2(30, 0));
        unit->state.interactionMark = false;
        Step(2);
        Hold(Key::Q, 110);
        Step(300);
        // The next unit appears on the same spot, so this one has to leave the registry first.
        CharacterRegistry::UnlinkCharacter(unit);
    }
    EXPECT_TRUE(PlatformServices::IsPlayModeFlagSet(PlayMode::Trainee));
}

using AnalyticsTest = YardTest;

TEST_F(AnalyticsTest, LogsLossesWithTheirShareAndStaysBounded) {
    GameAnalytics::LevelLost(2, PlayMode::Auditor, 95, 400, "Killed", 3, 8);
    GameAnalytics::LevelLost(2, PlayMode::Auditor, 1, 0, "Killed", 0, 0);
    // 3 of 8 is 37.5 percent, logged as 37. The second loss has a total of 0 and must give 0
    // instead of dividing by it.
    EXPECT_EQ(CountEvents("level_lost level=2 mode=Auditor time=95 score=400 reason=Killed percent=37 "), 1);
    EXPECT_EQ(CountEvents("percent=0 "), 1);

    // About 400,000 bytes of text. The sum below takes in every file in the data folder, so old
    // logs count towards the limit too.
    for (int i = 0; i < 200; ++i) GameAnalytics::SendText(std::string(2000, 'x'));
    std::size_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(DataDir())) bytes += file.file_size();
    EXPECT_LT(bytes, 3 * LocalAnalyticsLog::kMaxFileBytes);
}

}  // namespace
