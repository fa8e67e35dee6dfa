/*
 * Turns moments of the game, such as a level won or lost, into named events with parameters and
 * hands them to the analytics service. The public methods pick the event name and gather the
 * values, and each of them ends in Send, the one place that touches the service. The shared key
 * constants keep a value such as the level or the score under the same key wherever it is sent. No
 * state is kept between calls.
 */
#include "session/game_analytics.h"

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/services/analytics.h"

namespace {

constexpr std::string_view kLevel = "level";
constexpr std::string_view kMode = "mode";
constexpr std::string_view kTime = "time";
constexpr std::string_view kScore = "score";
constexpr std::string_view kTargets = "targets";

/// An event that has nothing to tell carries one blank parameter.
void Send(std::string_view event, std::initializer_list<AnalyticsParameter> parameters = {{"", ""}}) {
    Service<Analytics>().Send(event, parameters);
}

void SendTutorialEvent(std::string_view event) {
    Log::Info("Analytics: tutorial");
    Send(event);
}

}  // namespace

void GameAnalytics::LevelStarted(int level, PlayMode mode, int targetTotal) {
    Send("level_started", {{kLevel, level}, {kMode, NameOf(mode)}, {kTargets, targetTotal}});
}

void GameAnalytics::LevelCompleted(int level, PlayMode mode, int seconds, int score, int targetTotal) {
    Send("level_completed",
         {{kLevel, level}, {kMode, NameOf(mode)}, {kTime, seconds}, {kScore, score}, {kTargets, targetTotal}});
}

void GameAnalytics::LevelLost(int level, PlayMode mode, int seconds, int score, std::string_view reason, int eliminated,
                              int targetTotal) {
    Log::Info("Analytics: level lost");
    // Whole percent, rounded down: 2 of 3 targets give 200 / 3 = 66. A level without targets
    // reports 0, which also avoids a division by zero.
    const int percent = targetTotal < 1 ? 0 : eliminated * 100 / targetTotal;
    Send("level_lost", {{kLevel, level},
                        {kMode, NameOf(mode)},
                        {kTime, seconds},
                        {kScore, score},
                        {"reason", reason},
                        {"percent", percent},
                        {"eliminated", eliminated},
                        {kTargets, targetTotal}});
}

void GameAnalytics::PlayModeUnlocked(PlayMode mode) {
    Log::Info("Analytics: play mode unlocked");
    Send("mode_unlocked", {{kMode, NameOf(mode)}});
    // The mode is sent a second time inside the event name, so each mode also has an event of its
    // own.
    Send("mode_unlocked_" + NameOf(mode));
}

void GameAnalytics::SendText(std::string_view text) {
    Send("text", {{"text", text}});
    Send(fmt::format("text_{}", text));
}

void GameAnalytics::SendMenuEvent() {
    Send("menu");
}

void GameAnalytics::SendStep(int step) {
    Log::Info("Analytics: step {}", step);
    Send("step", {{"step", step}});
}

void GameAnalytics::TutorialStarted() {
    SendTutorialEvent("tutorial_started");
}

void GameAnalytics::TutorialDone() {
    SendTutorialEvent("tutorial_done");
}
