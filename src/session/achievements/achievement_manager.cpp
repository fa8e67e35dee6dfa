/*
 * Turns reported events into achievement rewards. BuildDefinitions makes one Achievement for each
 * row of kDefinitions, and until it has run nothing is counted. ReportAmount offers an event to
 * all of them, while EvaluateAtLevelEnd settles those that wait for the end of a level. An earned
 * one calls Grant, which unlocks a play mode where there is one and passes the progress to the
 * platform services.
 */
#include "session/achievements/achievement_manager.h"

#include "integrations/statistics/steam_stats.h"
#include "platform/core/service.h"
#include "session/achievements/platform_services.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "session/scene_starters.h"

namespace {

constexpr double kComplete = 100;

// Step adds one step towards the total listed for the achievement, while Completion reports 100
// percent at once.
enum class Reward { Step, Completion };

struct Definition {
    Achievement::Rule rule;
    Reward reward;
};

constexpr Achievement::Rule Once(StatEvent event, int target = 1) {
    return {.event = event, .target = target};
}

// Pays out each time the target is reached: with a target of 5, the fifth and the tenth single
// report both earn the reward.
constexpr Achievement::Rule Every(StatEvent event, int target = 1) {
    return {.event = event, .target = target, .repeatable = true};
}

// Reports are counted during the level, but the reward waits for OnLevelEnd.
constexpr Achievement::Rule OnWinAfter(StatEvent event) {
    return {.event = event, .trigger = AchievementTrigger::LevelEnd, .repeatable = true};
}

/// Starts out earned; any report counts it down.
constexpr Achievement::Rule OnWinUnlessSpoilt(StatEvent event) {
    // The counter starts at 1 and the target is 1, so an untouched counter passes at the level's
    // end. One report of -1 brings it to 0, and it then fails until a reset restores the 1.
    return {.event = event, .trigger = AchievementTrigger::LevelEnd, .resetValue = 1, .repeatable = true};
}

constexpr Definition kDefinitions[] = {
    {Every(StatEvent::ObjectUsed), Reward::Step},
    {Every(StatEvent::StrikeHit), Reward::Step},
    {Every(StatEvent::BodyStashed), Reward::Step},
    {OnWinUnlessSpoilt(StatEvent::NoObjectUsed), Reward::Step},
    {OnWinUnlessSpoilt(StatEvent::Unseen), Reward::Completion},
    {Once(StatEvent::Combo10), Reward::Completion},
    {Once(StatEvent::Combo15), Reward::Completion},
    {Once(StatEvent::Combo20), Reward::Completion},
    {Every(StatEvent::FlaggedTargetKilled), Reward::Completion},
    {Every(StatEvent::HobbyObserved, 5), Reward::Completion},
    {Every(StatEvent::PlayerKilled), Reward::Step},
    {Every(StatEvent::AlertedKilled), Reward::Step},
    {Once(StatEvent::MarkedModelKilled, 5), Reward::Completion},
    {Once(StatEvent::FinaleWon), Reward::Completion},
    {Once(StatEvent::LostWithOneLeft), Reward::Completion},
    {Once(StatEvent::BreakTaken), Reward::Completion},
    {Once(StatEvent::EncoreHeard), Reward::Completion},
    {Every(StatEvent::KnockedOutKilled), Reward::Step},
    {Every(StatEvent::DeviceReached), Reward::Step},
    {Every(StatEvent::FastWin), Reward::Completion},
    {Once(StatEvent::CrusherSpree), Reward::Completion},
    {Every(StatEvent::KilledByEffect), Reward::Step},
    {OnWinAfter(StatEvent::CloudReleased), Reward::Completion},
    {Once(StatEvent::CharacterKilled, 30), Reward::Completion},
};

void Grant(AchievementId id, Reward reward) {
    PlatformServices& services = MenuSceneStarter::GetPlatformServices();
    // The flag is set here, apart from the report, so the mode unlocks even where the platform
    // services report nothing.
    if (const std::optional<PlayMode> mode = PlatformServices::GetUnlockedMode(id)) {
        PlatformServices::SetPlayModeFlag(*mode);
    }
    reward == Reward::Step ? services.ReportSteps(id, 1) : services.ReportProgress(id, kComplete);
}

}  // namespace

Achievement::Achievement(const Rule& rule, Callback reward)
    : rule(rule), reward(std::move(reward)), counter(rule.resetValue) {}

void Achievement::OnEvent(StatEvent event, int amount) {
    if (event != rule.event || done) return;
    counter += amount;
    // Achievements that are judged at the level's end only count here, because the moment does not
    // match their trigger.
    RewardIfEarned(AchievementTrigger::Immediate);
}

void Achievement::OnLevelEnd() {
    RewardIfEarned(AchievementTrigger::LevelEnd);
}

void Achievement::ResetOn(StatEvent event) {
    if (event == rule.event) Reset();
}

// Also lifts the done mark, so an achievement that pays once can be earned again after a reset.
void Achievement::Reset() {
    counter = rule.resetValue;
    done = false;
}

void Achievement::RewardIfEarned(AchievementTrigger moment) {
    if (done || counter < rule.target || moment != rule.trigger) return;
    reward();
    done = true;
    // Goes back to the reset value and drops any surplus: 7 reported at once against a target of 5
    // pays once and leaves 0, not 2.
    if (rule.repeatable) Reset();
}

AchievementManager& AchievementManager::Instance() {
    return Service<AchievementManager>();
}

bool AchievementManager::IsTrackingEnabled() {
    return LevelSession::IsLevelOfKind(SaveManager::Instance().GetProfile().GetSelectedLevel(), LevelKind::Regular);
}

void AchievementManager::BuildDefinitions() {
    // Building again replaces the old achievements, which restarts the counters and avoids paying
    // twice for one event.
    definitions.clear();
    for (const Definition& definition : kDefinitions) {
        definitions.emplace_back(definition.rule, [definition] {
            Grant(definition.rule.event, definition.reward);
            // What counts down is only ever reported as spoilt, so the statistics hear of it when it has held.
            if (definition.rule.resetValue > 0) SteamStats::Report(definition.rule.event);
        });
    }
    built = true;
}

void AchievementManager::ReportAmount(StatEvent event, int amount) {
    if (!IsTrackingEnabled()) return;
    for (Achievement& achievement : definitions) achievement.OnEvent(event, amount);
    // Statistics take single events, so an amount of 3 is reported three times. An amount of -1
    // skips the loop and reaches the achievements alone.
    for (int i = 0; i < amount; ++i) SteamStats::Report(event);
}

void AchievementManager::ResetCounters(StatEvent event) {
    for (Achievement& achievement : definitions) achievement.ResetOn(event);
}

void AchievementManager::EvaluateAtLevelEnd() {
    if (!IsTrackingEnabled()) return;
    for (Achievement& achievement : definitions) achievement.OnLevelEnd();
}
