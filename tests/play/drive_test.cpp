#include "app/start_game.h"
#include "session/level_scene.h"
#include "session/scene_code.h"
#include "support/play_test.h"

namespace {

using DriveTest = PlayTest;

TEST_F(DriveTest, PlaysTheChosenLevelInTheLevelSceneAndPassesOnTheWindowsFocus) {
    StartGame();
    Driver::ChooseLevel(3, PlayMode::Inspector, LevelHost::LevelScene);
    Play("until running 1\nexpect scene level\nexpect level 3\nwait 30\nexpect paused 0");
    EXPECT_EQ(LevelScene::GetCurrentCode(), SceneCode::Baths);

    // Resuming only holds once the window has the focus back.
    Play("focus lost\nwait 2\nexpect paused 1\nkey Return\nwait 30\nexpect paused 1");
    Play("focus gained\nwait 2\nkey Return\nwait 30\nexpect paused 0");
}

}  // namespace
