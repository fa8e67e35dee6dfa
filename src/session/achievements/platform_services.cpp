/*
 * Ties achievement ids to the identifiers, step totals and play modes in kListings, exchanges
 * progress with the achievement service, and keeps play mode flags in the key-value store. In
 * GameCenterServices, Start signs the player in, and success fills the identifiers map and then
 * restores the flags of completed modes. Until that map is filled GetIdentifier returns an empty
 * view, and ReportProgress sends nothing. Flags are only ever set here, not cleared.
 */
#include "session/achievements/platform_services.h"

#include <algorithm>

#include "platform/core/service.h"
#include "platform/services/achievement_service.h"
#include "platform/services/key_value_store.h"
#include "session/achievements/achievement_banner.h"

namespace {

constexpr double kComplete = 100;
/// The order in which a delivered achievement is matched against the modes it may unlock.
constexpr PlayMode kRestoreOrder[] = {PlayMode::Trainee, PlayMode::Wrecker, PlayMode::Auditor, PlayMode::Phantom};

struct Listing {
    AchievementId id;
    /// Stored with the player's progress, and part of the keys of the banner's texts.
    std::string_view identifier;
    // The number of steps that make 100 percent. With the default, one step is worth one percent.
    int stepTotal = 100;
    std::optional<PlayMode> unlocks = {};
};

constexpr Listing kListings[] = {
    {AchievementId::ObjectUsed, "hands_on", 50},
    {AchievementId::StrikeHit, "bright_spark", 1000},
    {AchievementId::BodyStashed, "tidy_desk", 50},
    {AchievementId::NoObjectUsed, "manual_labour", 3},
    {.id = AchievementId::Unseen, .identifier = "never_here", .unlocks = PlayMode::Phantom},
    // Shares its identifier with the finale, so there are two ways to the Auditor.
    {AchievementId::Combo10, "promoted"},
    {AchievementId::Combo15, "batch_job"},
    {.id = AchievementId::Combo20, .identifier = "bulk_order", .unlocks = PlayMode::Wrecker},
    {AchievementId::FlaggedTargetKilled, "insubordinate"},
    {.id = AchievementId::HobbyObserved, .identifier = "field_notes", .unlocks = PlayMode::Trainee},
    {AchievementId::PlayerKilled, "warranty_void"},
    {AchievementId::AlertedKilled, "no_complaints", 20},
    {AchievementId::MarkedModelKilled, "collector"},
    {.id = AchievementId::FinaleWon, .identifier = "promoted", .unlocks = PlayMode::Auditor},
    {AchievementId::LostWithOneLeft, "rounding_error"},
    {AchievementId::EncoreHeard, "encore"},
    {AchievementId::KnockedOutKilled, "do_not_restart", 50},
    {AchievementId::DeviceReached, "long_reach", 50},
    {AchievementId::FastWin, "home_early"},
    {AchievementId::CrusherSpree, "flat_pack"},
    {AchievementId::KilledByEffect, "delayed_reaction"},
    {AchievementId::CloudReleased, "clear_the_air"},
    {AchievementId::CharacterKilled, "quiet_recall"},
    {AchievementId::BreakTaken, "oil_break"},
};

// An id without a listing, such as GameStarted, gets an empty identifier, the default step total
// and no play mode.
Listing ListingOf(AchievementId id) {
    const Listing* found = std::ranges::find(kListings, id, &Listing::id);
    return found == std::end(kListings) ? Listing{id, {}} : *found;
}

/// Nothing, unless the service answers at once.
AchievementProgress StoredAchievement(std::string_view identifier) {
    AchievementService& service = Service<AchievementService>();
    if (!service.IsAuthenticated()) return {};
    // Shared with the callback, which may run after this function has returned. The identifier is
    // copied into a string for the same reason, as the view may not last that long.
    const auto stored = std::make_shared<AchievementProgress>();
    service.LoadAchievements([stored, wanted = std::string(identifier)](const AchievementService::List& list) {
        for (const AchievementProgress& entry : list) {
            if (entry.identifier == wanted) *stored = entry;
        }
    });
    return *stored;
}

}  // namespace

void PlatformServices::SetPlayModeFlag(PlayMode mode) {
    KeyValueStore::GetInstance().SetInt(NameOf(mode), 1);
    KeyValueStore::GetInstance().Save();
}

bool PlatformServices::IsPlayModeFlagSet(PlayMode mode) {
    // A mode whose flag was never stored counts as locked, since only the value 1 means set.
    return KeyValueStore::GetInstance().GetInt(NameOf(mode)) == 1;
}

std::optional<PlayMode> PlatformServices::GetUnlockedMode(AchievementId id) {
    return ListingOf(id).unlocks;
}

double PlatformServices::GetStepTotal(AchievementId id) {
    return ListingOf(id).stepTotal;
}

double PlatformServices::GetStoredProgress(std::string_view identifier) {
    return StoredAchievement(identifier).percent;
}

bool PlatformServices::IsAchievementCompleted(std::string_view identifier) {
    return StoredAchievement(identifier).completed;
}

bool PlatformServices::IsPlayModeAchievementCompleted(PlayMode mode) const {
    return IsAchievementCompleted(GetPlayModeIdentifier(mode));
}

std::string_view PlatformServices::GetIdentifier(AchievementId id) const {
    const auto found = identifiers.find(id);
    return found == identifiers.end() ? std::string_view() : found->second;
}

std::string_view PlatformServices::GetPlayModeIdentifier(PlayMode mode) const {
    // Searches the table the other way, from mode to achievement, and takes the first match. Each
    // mode is listed once, so Phantom leads to Unseen and its identifier.
    const Listing* found = std::ranges::find(kListings, mode, &Listing::unlocks);
    return found == std::end(kListings) ? std::string_view() : GetIdentifier(found->id);
}

void PlatformServices::RestorePlayModes() {
    if (!Service<AchievementService>().IsAuthenticated()) return;
    // Shared by the queued steps and the service's callback. The optional tells a list that has
    // not arrived from one that arrived empty, so a player without achievements does not hold up
    // the queue.
    const auto delivered = std::make_shared<std::optional<AchievementService::List>>();
    startQueue.Enqueue([delivered] {
        Service<AchievementService>().LoadAchievements(
            [delivered](const AchievementService::List& list) { *delivered = list; });
    });
    // The list may come frames later, so the queue waits here, and the step after it can rely on
    // the optional holding a value.
    startQueue.EnqueueUntil(Condition([delivered] { return delivered->has_value(); }));
    startQueue.Enqueue({this, [this, delivered] {
                            for (const AchievementProgress& entry : **delivered) RestorePlayMode(entry);
                        }});
}

void PlatformServices::RestorePlayMode(const AchievementProgress& entry) const {
    for (const PlayMode mode : kRestoreOrder) {
        // Matches by identifier, not by id. Combo10 names no mode itself, so earning it sets no
        // flag in Grant, but its completed "promoted" entry matches the Auditor's identifier here
        // and unlocks that mode on the next restore.
        if (entry.completed && entry.identifier == GetPlayModeIdentifier(mode)) SetPlayModeFlag(mode);
    }
}

void GameCenterServices::Start() {
    AchievementService& service = Service<AchievementService>();
    // An unreachable service leaves authenticationStarted false, so a later Start can try again.
    // Once signing in has begun, further calls do nothing, whatever its outcome.
    if (authenticationStarted || !service.IsReachable()) return;
    // Switched on before signing in, so the banner is already listening when completions start to
    // arrive.
    AchievementBanner::SwitchOn();
    authenticationStarted = true;
    service.Authenticate({this, [this](bool success) {
                              if (success) OnAuthenticated();
                          }});
}

void GameCenterServices::ReportProgress(AchievementId id, double percent) {
    const std::string_view identifier = GetIdentifier(id);
    // The identifier is empty before authentication and for ids without a listing, and the report
    // is then dropped.
    if (!identifier.empty()) Service<AchievementService>().ReportProgress(identifier, percent);
}

void GameCenterServices::ReportSteps(AchievementId id, int steps) {
    // Adds to the stored percentage and caps the sum at 100. With 50 steps in total and 40 percent
    // stored, one step gives 40 + 1 / 50 * 100 = 42. GetStepTotal returns a double, which keeps
    // the division from truncating to 0.
    ReportProgress(id,
                   std::min(GetStoredProgress(GetIdentifier(id)) + steps / GetStepTotal(id) * kComplete, kComplete));
}

void GameCenterServices::OnAuthenticated() {
    // Must come before RestorePlayModes, which finds each mode's achievement through this map. The
    // stored views point at string literals and so stay valid.
    for (const Listing& listing : kListings) identifiers[listing.id] = listing.identifier;
    RestorePlayModes();
}
