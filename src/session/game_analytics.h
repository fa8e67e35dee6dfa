#pragma once

#include <string_view>

#include "session/play_mode.h"

/// The game's events for the analytics log, which stays on the player's machine.
class GameAnalytics {
public:
    static void LevelStarted(int level, PlayMode mode, int targetTotal);
    static void LevelCompleted(int level, PlayMode mode, int seconds, int score, int targetTotal);
    static void LevelLost(int level, PlayMode mode, int seconds, int score, std::string_view reason, int eliminated,
                          int targetTotal);
    static void PlayModeUnlocked(PlayMode mode);
    static void SendText(std::string_view text);
    static void SendMenuEvent();
    /// How far the player got in the tutorial, 0 to 3.
    static void SendStep(int step);
    static void TutorialStarted();
    static void TutorialDone();
};
