/*
 * Turns game events into counters, and counters that reach a threshold into achievements and play
 * modes. Awake registers the component for Report and listens to the service; Update then asks for
 * the stored statistics, and nothing is counted until they have arrived. From then on OnStatEvent
 * raises counters and marks them for storing, while Update compares them with the table of checks,
 * unlocks what is due and sends the counters to the service.
 */
#include "integrations/statistics/steam_stats.h"

#include <limits>

#include "foundation/localized_text.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/services/workshop/user_statistics.h"
#include "platform/services/workshop/workshop_service.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"

namespace {

// One unlocking rule: the achievement is due once the counter reaches the threshold, and a mode,
// if given, is unlocked with it. HandsOn needs 50 ObjectUsed events, while BulkOrder needs a
// single Combo20 and opens PlayMode::Wrecker.
struct Check {
    const char* key;
    StatEvent counter;
    int threshold = 1;
    std::optional<PlayMode> mode;
};

// By achievement id.
constexpr std::array<Check, SteamStats::kAchievementCount> kChecks{{
    {"ClockedIn", StatEvent::GameStarted},
    {"LongService", StatEvent::GameStarted, 100},
    {"BrightSpark", StatEvent::StrikeHit, 1000},
    {"HandsOn", StatEvent::ObjectUsed, 50},
    {"TidyDesk", StatEvent::BodyStashed, 50},
    {"ManualLabour", StatEvent::NoObjectUsed, 3},
    {"SmallOrder", StatEvent::Combo10},
    {"BatchJob", StatEvent::Combo15},
    {"BulkOrder", StatEvent::Combo20, 1, PlayMode::Wrecker},
    {"Insubordinate", StatEvent::FlaggedTargetKilled},
    {"WarrantyVoid", StatEvent::PlayerKilled, 100},
    {"NoComplaints", StatEvent::AlertedKilled, 15},
    {"Collector", StatEvent::MarkedModelKilled},
    {"Promoted", StatEvent::FinaleWon, 1, PlayMode::Auditor},
    {"RoundingError", StatEvent::LostWithOneLeft},
    {"Decorated", StatEvent::BreakTaken, 25},
    {"Encore", StatEvent::EncoreHeard},
    {"DoNotRestart", StatEvent::KnockedOutKilled, 30},
    {"LongReach", StatEvent::DeviceReached, 50},
    {"HomeEarly", StatEvent::FastWin},
    {"FlatPack", StatEvent::CrusherSpree},
    {"DelayedReaction", StatEvent::KilledByEffect, 100},
    {"ClearTheAir", StatEvent::CloudReleased},
    {"FirstRecall", StatEvent::CharacterKilled},
    {"NeverHere", StatEvent::Unseen, 1, PlayMode::Phantom},
    {"FieldNotes", StatEvent::HobbyObserved, 1, PlayMode::Trainee},
}};

/// The counter that every unlock adds to, for the achievement that asks for nearly all the others.
constexpr StatEvent kUnlockCounter = StatEvent::BreakTaken;
constexpr int kFlaggedTargetScore = 200;
const TextKey kFlaggedTargetCaption{"achievement.insubordinate"};

bool IsReady() {
    return WorkshopService::GetInstance().IsAvailable();
}

}  // namespace

SteamStats::SteamStats() {
    // The id is the index into kChecks, which the other methods rely on. The key serves as the
    // name until the service supplies a display name.
    for (int id = 0; id < kAchievementCount; ++id) achievements[id] = {.id = id, .name = kChecks[id].key};
}

void SteamStats::Awake() {
    Service<Ref<SteamStats>>() = this;
    UserStatistics& service = UserStatistics::GetInstance();
    service.received.Add({this, &SteamStats::OnUserStatsReceived});
    service.stored.Add({this, &SteamStats::OnUserStatsStored});
    service.achievementStored.Add({this, &SteamStats::OnAchievementStored});
}

void SteamStats::Report(StatEvent event) {
    // Here that counter is of unlocks, and the game's own event of the same number is not one.
    if (event == kUnlockCounter) return;
    // With no component registered, the event is dropped.
    if (const Ref<SteamStats> running = Service<Ref<SteamStats>>()) running->OnStatEvent(event);
}

std::optional<std::string_view> SteamStats::WarnIfNotReady() {
    if (IsReady()) return std::nullopt;
    return "No statistics: set QUIET_RECALL_WORKSHOP_DIR";
}

void SteamStats::Update() {
    if (!IsReady()) return;
    UserStatistics& service = UserStatistics::GetInstance();
    // Repeated every frame until the service accepts the request, then not again.
    if (!statsRequested) statsRequested = service.RequestCurrent();
    if (!statsValid) return;

    for (SteamAchievement& achievement : achievements) {
        const Check& check = kChecks[achievement.id];
        // Testing the achieved flag first keeps an achievement from being unlocked a second time.
        // The threshold itself is enough: a count of 50 meets a threshold of 50.
        if (achievement.achieved || counters[check.counter] < check.threshold) continue;
        // This raises kUnlockCounter at once. Decorated, which reads it, therefore sees unlocks
        // from earlier in the table during this pass, and those from later entries at the next
        // Update.
        UnlockAchievement(achievement);
        if (check.mode) SaveManager::Instance().GetProfile().UnlockPlayMode(*check.mode);
    }

    if (!storeStats) return;
    for (const auto& [event, count] : counters) service.SetStat(NameOf(event), count);
    // A refused store leaves the flag set, so all counters are sent again on the next frame.
    storeStats = !service.Store();
}

void SteamStats::OnStatEvent(StatEvent event) {
    Log::Info("Statistics: event {}", ToInt(event));
    // Counts made before the statistics arrive would be overwritten by the received values, so
    // such events are only logged.
    if (!statsValid) return;
    if (const auto counter = counters.find(event);
        counter != counters.end() && counter->second < std::numeric_limits<int>::max()) {
        ++counter->second;
    }
    // The bonus comes with every such event, not just the one that unlocks the achievement.
    if (event == StatEvent::FlaggedTargetKilled) {
        LevelSession::AddScoreFromTarget(kFlaggedTargetScore, LocalizedText::Get(kFlaggedTargetCaption));
    }
    storeStats = true;
}

void SteamStats::UnlockAchievement(SteamAchievement& achievement) {
    const std::string key = kChecks.at(achievement.id).key;
    Log::Info("Statistics: unlocking {}", key);
    achievement.achieved = true;
    UserStatistics::GetInstance().SetAchievement(key);
    // Calls OnStatEvent directly because Report filters this counter out. It also sets storeStats,
    // so the unlock is stored in the same Update that found it.
    OnStatEvent(kUnlockCounter);
}

void SteamStats::OnUserStatsReceived(AppId game, ServiceResult result) {
    Log::Info("Statistics: received; the service is ready: {}", IsReady());
    // Replies that concern another app are ignored.
    if (!IsReady() || game != WorkshopService::kOwnApp) return;
    if (result != ServiceResult::Ok) return Log::Warning("Statistics: the request failed with {}", NameOf(result));

    statsValid = true;
    const UserStatistics& service = UserStatistics::GetInstance();
    for (SteamAchievement& achievement : achievements) {
        const std::string key = kChecks[achievement.id].key;
        const std::optional<bool> achieved = service.GetAchieved(key);
        // An unreadable achievement keeps its present values, and the loop goes on to the rest.
        if (!achieved) {
            Log::Warning("Statistics: the achievement {} cannot be read", key);
            continue;
        }
        achievement.achieved = *achieved;
        achievement.name = service.GetDisplayAttribute(key, UserStatistics::Attribute::Name);
        achievement.description = service.GetDisplayAttribute(key, UserStatistics::Attribute::Description);
        // An achievement may already be held at the service while the profile lacks its mode, so
        // the mode is granted here.
        RestorePlayMode(achievement);
    }
    // Replaces every local counter, including any increases that have not been stored yet.
    for (const StatEvent event : EnumValues<StatEvent>()) counters[event] = service.GetStat(NameOf(event));
}

// Runs the receiving path again with an Ok result, which reloads achievements and counters without
// a new request.
void SteamStats::OnUserStatsStored(AppId game, ServiceResult result) {
    // The service has put some of the statistics back.
    if (game == WorkshopService::kOwnApp && result == ServiceResult::InvalidParameter)
        OnUserStatsReceived(game, ServiceResult::Ok);
}

void SteamStats::OnAchievementStored(AppId game, std::string_view key, int progress, int maximum) {
    if (game != WorkshopService::kOwnApp) return;
    // A maximum of 0 means there is no progress to report, so only the key is logged; 20 and 50
    // would add " at 20 of 50".
    Log::Info("Statistics: stored {}{}", key, maximum == 0 ? "" : fmt::format(" at {} of {}", progress, maximum));
}

void SteamStats::RestorePlayMode(const SteamAchievement& achievement) {
    const std::optional<PlayMode> mode = kChecks.at(achievement.id).mode;
    // Without a profile there is nothing to unlock the mode in, so the call does nothing.
    if (!achievement.achieved || !mode || !SaveManager::Instance().HasProfile()) return;
    PlayerProfile& profile = SaveManager::Instance().GetProfile();
    if (!profile.IsPlayModeUnlocked(*mode)) profile.UnlockPlayMode(*mode);
}
