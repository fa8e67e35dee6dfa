/*
 * Sends each reported kill to the counter of its kind and source, creating that counter on the
 * first kill. The counter restarts its timer with each kill, and a tick runs the timer down and
 * pays the combo when it reaches zero. Counters outlive their combos and are used again until
 * StopAll.
 */
#include "ui/hud/combo_tracker.h"

#include <algorithm>
#include <optional>

#include "foundation/scheduler.h"
#include "session/achievements/achievement_manager.h"
#include "session/level_session.h"
#include "ui/hud/combo_announcer.h"
#include "ui/hud/level_hud.h"

namespace {

constexpr int kShortestWindow = 40;
constexpr int kShortestCombo = 2;
constexpr int kMultiKillFirstWindow = 2000;
constexpr int kMultiKillDecrement = 20;
constexpr int kMultiKillScore = 50;

struct Milestone {
    int count;
    int tier;
    std::optional<StatEvent> event;
};

constexpr Milestone kMilestones[] = {
    {5, 1, std::nullopt},
    {10, 1, StatEvent::Combo10},
    {15, 2, StatEvent::Combo15},
    {20, 2, StatEvent::Combo20},
};

}  // namespace

void ComboCounter::Init(ComboKind comboKind, std::string_view comboSource) {
    kind = comboKind;
    source = comboSource;
    Scheduler::AddSecondaryTick({this, &ComboCounter::Tick});
}

bool ComboCounter::Matches(ComboKind otherKind, std::string_view otherSource) const {
    return otherKind == kind && otherSource == source;
}

void ComboCounter::Increment() {
    ++count;
    if (kind == ComboKind::Strike) CheckMilestones();
    // Armed before the window shrinks, so this kill still gets the current length. A fresh
    // multi-kill counter allows 2000 frames, then 1980, then 1960.
    ArmTimer(window);
    ShrinkWindow();
    LevelSession::GetLevelHud().ShowCombo(count);
}

void ComboCounter::End() {
    ClearTimers();
    Finish();
}

void ComboCounter::Stop() {
    // The scheduler must let go of the counter before StopAll destroys it.
    Scheduler::RemoveSecondaryTick({this, &ComboCounter::Tick});
    ClearTimers();
}

void ComboCounter::ArmTimer(int frames) {
    framesLeft = frames;
}

void ComboCounter::ClearTimers() {
    framesLeft = 0;
}

void ComboCounter::Finish() {
    // A lone kill is not paid, and stays counted for the next one however late that comes.
    if (count < kShortestCombo) return;
    // Three strikes pay 3 * 12 = 36, three multi-kills 3 * 50 = 150. The exchange sets the count
    // to zero for the next combo.
    LevelSession::AddScoreFromCombo(std::exchange(count, 0) * scorePerKill);
    // The base length applies to both kinds: after a payout a multi-kill counter runs through 100,
    // 80, 60 and then stays at 40.
    window = kBaseWindow;
}

void ComboCounter::ShrinkWindow() {
    window = std::max(window - decrement, kShortestWindow);
}

void ComboCounter::Tick() {
    // Zero means no timer is running, so End is called once as the count reaches it, not on later
    // ticks.
    if (framesLeft > 0 && --framesLeft == 0) End();
}

void ComboCounter::CheckMilestones() const {
    for (const Milestone& milestone : kMilestones) {
        // Compares for equality, and the count rises by one, so a milestone is met once per combo.
        // At 5 only the announcer is called; at 10 an event is reported too.
        if (count != milestone.count) continue;
        LevelSession::GetComboAnnouncer().Announce(milestone.tier);
        if (milestone.event) AchievementManager::Instance().Report(*milestone.event);
    }
}

void MultiKillComboCounter::Init(ComboKind comboKind, std::string_view comboSource) {
    ComboCounter::Init(comboKind, comboSource);
    window = kMultiKillFirstWindow;
    decrement = kMultiKillDecrement;
    scorePerKill = kMultiKillScore;
}

std::unique_ptr<ComboCounter> ComboTracker::Create(ComboKind kind) {
    if (kind == ComboKind::MultiKill) return std::make_unique<MultiKillComboCounter>();
    return std::make_unique<ComboCounter>();
}

void ComboTracker::Report(ComboKind kind, std::string_view source) {
    for (const auto& counter : counters) {
        if (counter->Matches(kind, source)) return counter->Increment();
    }
    ComboCounter& counter = *counters.emplace_back(Create(kind));
    counter.Init(kind, source);
    counter.Increment();
}

void ComboTracker::FinishMatching(ComboKind kind, std::string_view source) {
    for (const auto& counter : counters) {
        if (counter->Matches(kind, source)) counter->End();
    }
}

void ComboTracker::StopAll() {
    for (const auto& counter : std::exchange(counters, {})) counter->Stop();
}
