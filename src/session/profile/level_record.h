#pragma once

#include <string>
#include <vector>

#include "session/play_mode.h"
#include "session/scene_code.h"

/// What the profile remembers of one level.
class LevelRecord {
public:
    LevelRecord() = default;
    LevelRecord(int id, SceneCode sceneCode, std::string name) : id(id), sceneCode(sceneCode), name(std::move(name)) {}

    int GetId() const { return id; }
    SceneCode GetSceneCode() const { return sceneCode; }
    bool IsUnlocked() const { return unlocked; }
    const std::string& GetName() const { return name; }
    int GetBestScore() const { return bestScore; }
    /// In whole seconds; 0 until the level has been won.
    int GetBestTime() const { return bestTime; }
    const std::vector<PlayMode>& GetCompletedModeList() const { return completedModes; }
    /// Each mode once, even when a stored profile repeats it.
    std::vector<PlayMode> GetCompletedModes() const;

    void Unlock() { unlocked = true; }
    /// These two keep the better of the stored and the given value.
    void SetBestTime(int seconds);
    void SetBestScore(int score);
    /// The default mode is not worth a badge and is never recorded.
    void AddPlayMode(PlayMode mode);

    bool operator==(const LevelRecord&) const = default;

private:
    friend class ProfileCodec;

    int id = 0;
    SceneCode sceneCode = SceneCode::Canteen;
    bool unlocked = false;
    std::string name;
    int bestScore = 0;
    int bestTime = 0;
    std::vector<PlayMode> modes;  // Unused, but part of the file format.
    std::vector<PlayMode> completedModes;
};
