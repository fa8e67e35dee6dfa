/*
 * Runs the whole game with a driver that lives from launch to teardown; the game has to be started
 * before a script or a bot plays it.
 */
#include "support/play_test.h"

#include "app/start_game.h"
#include "drive/script.h"
#include "platform/core/time.h"
#include "session/level_session.h"
#include "ui/framework/screen_manager.h"

void PlayTest::OnLaunch() {
    GameTest::OnLaunch();
    driver = std::make_unique<Driver>();
}

void PlayTest::TearDown() {
    driver.reset();
    GameTest::TearDown();
}

void PlayTest::StartAtTitle() {
    StartGame();
    Step(2);
}

void PlayTest::StartLevel(int id, PlayMode mode) {
    constexpr int kLongestLoad = 600;
    StartGame();
    Driver::ChooseLevel(id, mode);
    const auto ready = [] { return LevelSession::Instance().running && !ScreenManager::IsOverlayVisible(); };
    // Throws instead of asserting, so that the whole test stops and not just this helper.
    if (!StepUntil(ready, kLongestLoad)) throw std::runtime_error("the level did not start");
}

void PlayTest::Play(std::string_view script) {
    driver->frameLimit = Time::FrameCount() + Driver::kDefaultFrameLimit;
    const std::string failure = Script(script, "script").Run(*driver);
    if (!failure.empty()) throw std::runtime_error(failure);
}

bool PlayTest::PlayAs(BotKind bot, int maxFrames) {
    // The limit is an absolute frame number: 100 frames asked for at frame 500 set it to 600.
    driver->frameLimit = Time::FrameCount() + maxFrames;
    return driver->Play(*Bot::Make(bot));
}
