/*
 * Holds the player's progress as lists of entries looked up by id: levels, play modes and actions.
 * The lists may repeat an id, and the helpers at the top settle what that means: a lookup takes
 * the first match, while an unlock touches every match. Default levels come from a table indexed
 * by level id and are appended by BuildDefaultLevels, both for a new profile and for one being
 * upgraded. Several of the changes save the profile themselves.
 */
#include "session/profile/player_profile.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/core/log.h"
#include "session/game_analytics.h"
#include "session/level_ids.h"
#include "session/profile/save_manager.h"

namespace {

// The stored name of a record is the district that its job sheet is filed under; players never see it.
constexpr std::array kDistricts = {"Low Town",   "Sprocket Row",   "The Sumps", "Slag End",
                                   "Green Belt", "Postal Quarter", "Sidings",   "Old Town",
                                   "Terminus",   "Frost Gate",     "High Hill", "Uptown"};
// An index into kDistricts, so it must move if the list is reordered.
constexpr int kSidings = 6;

// `district` is an index into kDistricts. A table with too few rows would still compile, with the
// rest filled with zeros, so a new level id needs its own row.
struct DefaultLevel {
    SceneCode code;
    int district;
};

// By level id.
constexpr std::array<DefaultLevel, level_ids::kLast + 1> kDefaultLevels = {{
    {SceneCode::TrainingBay, 0},      {SceneCode::Canteen, 0},
    {SceneCode::Market, 1},           {SceneCode::Baths, 2},
    {SceneCode::Foundry, 3},          {SceneCode::Glasshouse, 4},
    {SceneCode::SortingOffice, 5},    {SceneCode::SignalBox, 6},
    {SceneCode::Museum, 7},           {SceneCode::TramDepot, 8},
    {SceneCode::ColdStore, 9},        {SceneCode::Observatory, 10},
    {SceneCode::HeadOffice, 11},      {SceneCode::CanteenReturn, 0},
    {SceneCode::HeadOfficeReturn, 0}, {SceneCode::FoundryReturn, 1},
    {SceneCode::MuseumReturn, 2},     {SceneCode::BathsReturn, 3},
    {SceneCode::GlasshouseReturn, 4}, {SceneCode::CanteenRush, 5},
    {SceneCode::ColdStoreReturn, 6},
}};

template <class Entry, class Id>
auto* FindFirst(Entry& entries, Id id) {
    const auto found = std::ranges::find_if(entries, [id](const auto& entry) { return entry.GetId() == id; });
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry, class Id>
void UnlockAll(std::vector<Entry>& entries, Id id) {
    for (Entry& entry : entries) {
        if (entry.GetId() == id) entry.Unlock();
    }
}

template <class Id>
bool IsFirstUnlocked(const std::vector<UnlockEntry<Id>>& entries, Id id) {
    const auto* entry = FindFirst(entries, id);
    return entry && entry->IsUnlocked();
}

}  // namespace

PlayerProfile::PlayerProfile() : actionUnlocks{ActionUnlock(ActionKind::Mallet), ActionUnlock(ActionKind::Charge)} {
    BuildDefaultLevels();
    for (const PlayMode mode : EnumValues<PlayMode>()) playModes.emplace_back(mode);
    // UnlockPlayMode would also report to analytics and save a profile that is still being built.
    UnlockAll(playModes, PlayMode::Inspector);
}

// Returns a copy, so changes to it do not reach the profile. An unknown id gives a default record:
// id 0, locked and without results.
LevelRecord PlayerProfile::GetRecord(int id) const {
    const LevelRecord* record = FindFirst(levels, id);
    return record ? *record : LevelRecord();
}

LevelRecord* PlayerProfile::FindRecord(int id) {
    return FindFirst(levels, id);
}

SceneCode PlayerProfile::GetCurrentLevelCode() const {
    const LevelRecord* record = FindFirst(levels, currentLevel);
    return record ? record->GetSceneCode() : SceneCode::Random;
}

void PlayerProfile::EnsureRecord(int id) {
    if (FindRecord(id)) return;
    Log::Info("Adding a record for level {}", id);
    // The new record starts locked, and adding it can invalidate pointers obtained from
    // FindRecord.
    levels.emplace_back(id, SceneCode::DraftCommunity, kDistricts[kSidings]);
}

bool PlayerProfile::IsLevelUnlocked(int id) const {
    return std::ranges::any_of(levels,
                               [id](const LevelRecord& record) { return record.GetId() == id && record.IsUnlocked(); });
}

// Records added by EnsureRecord share one scene code, so a single unlocked one among them is
// enough for that code.
bool PlayerProfile::IsCodeUnlocked(SceneCode code) const {
    return std::ranges::any_of(
        levels, [code](const LevelRecord& record) { return record.GetSceneCode() == code && record.IsUnlocked(); });
}

void PlayerProfile::UnlockLevel(int id) {
    UnlockAll(levels, id);
}

void PlayerProfile::AdvanceLevel() {
    UnlockCurrentLevel();
    // At the largest int the level stays where it is, since going further would overflow.
    if (currentLevel < std::numeric_limits<int>::max()) ++currentLevel;
    UnlockCurrentLevel();
    Log::Info("Advancing to level {}", currentLevel);
}

// Unlocks the given action and saves. The save happens even if the action was already unlocked.
void PlayerProfile::ApplyToAllEntries(ActionKind action) {
    UnlockAll(actionUnlocks, action);
    SaveManager::Instance().Save(SaveMode::Upload);
}

bool PlayerProfile::IsActionUnlocked(ActionKind action) const {
    return IsFirstUnlocked(actionUnlocks, action);
}

void PlayerProfile::UnlockPlayMode(PlayMode mode) {
    UnlockAll(playModes, mode);
    GameAnalytics::PlayModeUnlocked(mode);
    SaveManager::Instance().Save(SaveMode::Upload);
}

bool PlayerProfile::IsPlayModeUnlocked(PlayMode mode) const {
    return IsFirstUnlocked(playModes, mode);
}

void PlayerProfile::Reset() {
    values.clear();
    // Needed because BuildDefaultLevels appends. Play modes, actions and the upgrade stage are
    // left as they are.
    levels.clear();
    currentLevel = 0;
    BuildDefaultLevels();
    SaveManager::Instance().Save(SaveMode::LocalOnly);
}

void PlayerProfile::Migrate() {
    if (upgradeStage >= kLatestUpgradeStage) return;
    Log::Info("Upgrading the profile from stage {}", upgradeStage);
    // Set before the save, so that the stored profile carries the new stage and the records are
    // not appended again at the next call.
    upgradeStage = kLatestUpgradeStage;
    BuildDefaultLevels(level_ids::kFirstReturnVisit);
    SaveManager::Instance().Save(SaveMode::Upload);
}

// Appends without looking for existing records; a firstId beyond the last level adds nothing, and
// a negative one would index outside the table. Id 10, for example, gives ColdStore with district
// 9, "Frost Gate".
void PlayerProfile::BuildDefaultLevels(int firstId) {
    for (int id = firstId; id <= level_ids::kLast; ++id) {
        const auto [code, district] = kDefaultLevels[id];
        levels.emplace_back(id, code, kDistricts[district]);
    }
}
