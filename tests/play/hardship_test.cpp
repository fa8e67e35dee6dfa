/*
 * Forks a child that saves in an endless loop, kills it at a random moment, relaunches and checks
 * that the profile and settings still load with values some save wrote, 200 times over. A second
 * test swaps in a file layer whose writes throw and plays on through a level's end.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "foundation/game_settings.h"
#include "platform/core/random.h"
#include "platform/services/dialogs.h"
#include "platform/services/files.h"
#include "session/profile/save_manager.h"
#include "support/play_test.h"

namespace {

using HardshipTest = PlayTest;

TEST_F(HardshipTest, BeingKilledWhileSavingNeverLosesTheProfileOrTheSettings) {
    constexpr int kKills = 200;
    const auto load = [] {
        SaveManager::Instance().Load();
        GameSettings::GetInstance().Load();
    };
    const auto saveRound = [](int round) {
        SaveManager::Instance().GetProfile().FindRecord(1)->SetBestScore(round);
        SaveManager::Instance().Save(SaveMode::LocalOnly);
        GameSettings::GetInstance().SetMusicVolume(round % 2 == 0 ? "20" : "30");
        GameSettings::GetInstance().Save();
    };
    load();
    saveRound(1);
    int score = 1;
    for (int i = 0; i < kKills; ++i) {
        // The child never leaves its loop, so it cannot run on into the test framework. Its score
        // counts up in its own copy of memory; the parent learns the progress only from disk.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        while (child == 0) saveRound(++score);
        usleep(RandomGenerator(i).Range(0, 20000));
        kill(child, SIGKILL);
        // The child must be gone before Relaunch, or two processes would share the data folder.
        waitpid(child, nullptr, 0);

        Relaunch();
        load();
        const int stored = SaveManager::Instance().GetProfile().GetRecord(1).GetBestScore();
        // The exchange makes the stored score the floor for the next round.
        ASSERT_GE(stored, std::exchange(score, stored));
        ASSERT_THAT(GameSettings::GetInstance().GetMusicVolume(), testing::AnyOf(20, 30));
    }
    EXPECT_GT(score, 1) << "no save ever got through";
}

class FullDisk final : public DiskFileLayer {
    void Write(const std::filesystem::path& /*path*/, std::string_view /*bytes*/) override { throw FileError("full"); }
    std::size_t Append(const std::filesystem::path& /*path*/, std::string_view /*bytes*/) override {
        throw FileError("full");
    }
};

TEST_F(HardshipTest, AFullDataFolderGivesAMessageAndTheGamePlaysOn) {
    StartLevel(0);
    Service<Files>().SetLayer(std::make_unique<FullDisk>());
    Play("bot careful\nexpect end_state 2");
    EXPECT_TRUE(Service<Dialogs>().IsOpen());
    Play("key Return\nuntil scene intro\nuntil running 1\nexpect level 1");
}

}  // namespace
