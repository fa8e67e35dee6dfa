#pragma once

#include <vector>

#include "platform/core/callback.h"
#include "session/achievements/stat_event.h"

enum class AchievementTrigger { Immediate = 0, LevelEnd = 1 };

/// Counts one kind of event, and runs its reward when there have been enough.
class Achievement {
public:
    struct Rule {
        StatEvent event = StatEvent::StrikeHit;
        AchievementTrigger trigger = AchievementTrigger::Immediate;
        int target = 1;
        int resetValue = 0;
        bool repeatable = false;
    };

    Achievement(const Rule& rule, Callback reward);

    void OnEvent(StatEvent event, int amount);
    void OnLevelEnd();
    void ResetOn(StatEvent event);
    void Reset();

private:
    void RewardIfEarned(AchievementTrigger moment);

    Rule rule;
    Callback reward;
    int counter;
    bool done = false;
};

/// Hears the game's events and turns them into achievements. Every start of the menu scene, and so every run,
/// begins with fresh counters; progress over many runs is kept by the achievement service.
class AchievementManager : public Tracked {
public:
    static AchievementManager& Instance();
    /// False in the tutorial, the close-up level and the epilogue.
    static bool IsTrackingEnabled();

    void Init() { BuildDefinitions(); }
    void BuildDefinitions();
    void SetReady(bool isReady) { ready = isReady; }
    bool IsReady() const { return ready; }

    void Report(StatEvent event) { ReportAmount(event, 1); }
    void ReportAmount(StatEvent event, int amount);
    /// Applies even while tracking is off.
    void ResetCounters(StatEvent event);
    void EvaluateAtLevelEnd();

private:
    std::vector<Achievement> definitions;
    bool built = false;
    bool ready = false;
};
