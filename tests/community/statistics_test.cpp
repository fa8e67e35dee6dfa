#include "community/workshop_test.h"

#include <limits>

#include "foundation/debug/service_probes.h"
#include "integrations/statistics/steam_stats.h"
#include "platform/render/text.h"
#include "platform/scene/scene.h"
#include "platform/services/files.h"
#include "session/achievements/achievement_manager.h"
#include "session/profile/save_manager.h"

namespace {

class StatisticsTest : public WorkshopTest {
protected:
    void Start() {
        StartWithProgress(1);
        Step(10);
    }
    static bool Achieved(int id) { return Scene::FindComponent<SteamStats>()->GetAchievement(id).achieved; }
    static bool HasAuditor() { return SaveManager::Instance().GetProfile().IsPlayModeUnlocked(PlayMode::Auditor); }
};

TEST_F(StatisticsTest, EventsAddUpOverRunsAndUnlockAchievementsAndModes) {
    Start();
    AchievementManager::Instance().ReportAmount(StatEvent::ObjectUsed, 49);
    AchievementManager::Instance().Report(StatEvent::FinaleWon);
    Step(2);
    EXPECT_TRUE(Achieved(0));
    EXPECT_FALSE(Achieved(3));
    EXPECT_TRUE(HasAuditor());

    Relaunch();
    std::filesystem::remove(DataDir() / SaveManager::kFileName);
    Start();
    EXPECT_TRUE(HasAuditor()) << "restored from the service";
    AchievementManager::Instance().Report(StatEvent::ObjectUsed);
    AchievementManager::Instance().Report(StatEvent::BreakTaken);
    Step(2);
    EXPECT_TRUE(Achieved(3));
    EXPECT_EQ(UserStatistics::GetInstance().GetStat("GameStarted"), 2);
    EXPECT_EQ(UserStatistics::GetInstance().GetStat("BreakTaken"), 3) << "one for each unlock";
}

// A mode unlocked from the stored statistics as the game starts goes into the stored profile, not over it.
TEST_F(StatisticsTest, AModeUnlockedAsTheGameStartsKeepsTheStoredProgress) {
    StartWithProgress(5);
    Relaunch();
    Service<Files>().Replace(Folder() / "statistics.xml",
                             R"(<statistics><stat name="FinaleWon" value="1"/></statistics>)");
    StartAtTitle();
    Step(10);
    EXPECT_TRUE(SaveManager::Instance().GetProfile().IsLevelUnlocked(5));
    EXPECT_EQ(SaveManager::Instance().GetProfile().GetCurrentLevel(), 5);
    EXPECT_TRUE(HasAuditor());
}

TEST_F(StatisticsTest, ACountThatCannotGrowStaysAtItsLargest) {
    Start();
    constexpr int kLargest = std::numeric_limits<int>::max();
    UserStatistics::GetInstance().SetStat("GameStarted", kLargest);
    Scene::FindComponent<SteamStats>()->OnUserStatsReceived(WorkshopService::kOwnApp, ServiceResult::Ok);
    AchievementManager::Instance().Report(StatEvent::GameStarted);
    Step(2);
    EXPECT_EQ(UserStatistics::GetInstance().GetStat("GameStarted"), kLargest);
}

TEST_F(StatisticsTest, ADamagedFileIsLeftAlone) {
    Service<Files>().Replace(Folder() / "statistics.xml", "<stat");
    Start();
    AchievementManager::Instance().Report(StatEvent::FinaleWon);
    Step(2);
    EXPECT_FALSE(HasAuditor());
    EXPECT_EQ(Service<Files>().Read(Folder() / "statistics.xml"), "<stat");
}

TEST_F(StatisticsTest, TheDeveloperIsToldWhetherTheServiceIsThere) {
    options.developer = true;
    const auto notices = [this] {
        const Ref<GameObject> panel = Spawn("StatsNoticePanel: {}");
        Step(2);
        return panel->GetComponentsInChildren<Text>().size();
    };
    Relaunch();
    Start();
    EXPECT_TRUE(Scene::FindComponent<SteamProbe>()->GetStats());
    EXPECT_EQ(notices(), 0U);

    RelaunchWithoutService();
    Start();
    EXPECT_FALSE(Scene::FindComponent<SteamProbe>()->GetStats());
    EXPECT_EQ(notices(), 1U);
    EXPECT_FALSE(Achieved(0));
}

}  // namespace
