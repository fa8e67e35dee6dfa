#pragma once

#include "drive/bots/bot.h"
#include "drive/driver.h"
#include "support/game_test.h"

/// Whether whole games take long here, as under the sanitizers; long tests then play a sample.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif

/// The whole game, started as the program starts it and played through input.
class PlayTest : public GameTest {
protected:
    void OnLaunch() override;
    void TearDown() override;

    /// Each of these starts the game; call one of them once for each launch.
    void StartAtTitle();
    /// Returns when the level is uncovered and the player has the controls.
    void StartLevel(int id, PlayMode mode = PlayMode::Inspector);

    /// Runs recall-drive script lines, and fails the test at the first that does not hold.
    void Play(std::string_view script);
    /// False when the level has not ended after that many frames.
    bool PlayAs(BotKind bot, int maxFrames = Driver::kDefaultFrameLimit);

    std::unique_ptr<Driver> driver;
};
