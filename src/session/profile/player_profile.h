#pragma once

#include "session/profile/level_record.h"
#include "session/profile/unlocks.h"

/// The player's progress. The SaveManager owns the one in use; operations that say so ask it to save.
///
/// The selected level is the one chosen in the menus, and decides music, intros and achievement tracking.
/// The current level is the one to play: a win advances it and leaves the selected level behind.
class PlayerProfile {
public:
    static constexpr int kVersion = 10;
    static constexpr int kLatestUpgradeStage = 2;

    PlayerProfile();

    int GetSelectedLevel() const { return selectedLevel; }
    void SetSelectedLevel(int id) { selectedLevel = id; }
    int GetCurrentLevel() const { return currentLevel; }
    /// Sets both the selected and the current level.
    void SetLevel(int id) { selectedLevel = currentLevel = id; }

    const std::vector<LevelRecord>& GetLevels() const { return levels; }
    /// A copy; a blank record for an unknown id.
    LevelRecord GetRecord(int id) const;
    /// Null for an unknown id.
    LevelRecord* FindRecord(int id);
    LevelRecord* GetCurrentRecord() { return FindRecord(currentLevel); }
    /// SceneCode::Random when the current level has no record.
    SceneCode GetCurrentLevelCode() const;
    void EnsureRecord(int id);

    bool IsLevelUnlocked(int id) const;
    bool IsCodeUnlocked(SceneCode code) const;
    void UnlockLevel(int id);
    void UnlockCurrentLevel() { UnlockLevel(currentLevel); }
    /// Unlocks the current level and the next one, which becomes current.
    void AdvanceLevel();

    /// Unlocks the action, and saves.
    void ApplyToAllEntries(ActionKind action);
    bool IsActionUnlocked(ActionKind action) const;
    /// Saves.
    void UnlockPlayMode(PlayMode mode);
    bool IsPlayModeUnlocked(PlayMode mode) const;

    /// Forgets the levels for a new game, keeps the unlocked actions and play modes, and saves.
    void Reset();
    /// Brings a profile from before the return visits up to date, and then saves.
    void Migrate();
    bool IsOutdated() const { return version != kVersion; }

    bool operator==(const PlayerProfile&) const = default;

private:
    friend class ProfileCodec;

    /// Holds nothing and unlocks nothing: a stored profile is read into it.
    struct Empty {};
    explicit PlayerProfile(Empty) {}

    /// Appends the default records from `firstId` on.
    void BuildDefaultLevels(int firstId = 0);

    int selectedLevel = 0;
    int currentLevel = 0;
    std::vector<int> values;  // Unused, but part of the file format.
    std::vector<LevelRecord> levels;
    std::vector<ActionUnlock> actionUnlocks;
    std::vector<PlayModeEntry> playModes;
    int upgradeStage = kLatestUpgradeStage;
    int version = kVersion;
};
