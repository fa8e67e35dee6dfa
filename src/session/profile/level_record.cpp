/*
 * Keeps a level's best results and its list of completed modes without repeats.
 */
#include "session/profile/level_record.h"

#include <algorithm>

namespace {

void AddOnce(std::vector<PlayMode>& modes, PlayMode mode) {
    if (std::ranges::find(modes, mode) == modes.end()) modes.push_back(mode);
}

}  // namespace

std::vector<PlayMode> LevelRecord::GetCompletedModes() const {
    std::vector<PlayMode> distinct;
    for (const PlayMode mode : completedModes) AddOnce(distinct, mode);
    return distinct;
}

void LevelRecord::SetBestTime(int seconds) {
    // Zero means no time yet. From 0, 90 is stored; then 120 and 0 are ignored, and 75 replaces
    // it.
    if (bestTime == 0 || (seconds > 0 && seconds < bestTime)) bestTime = seconds;
}

void LevelRecord::SetBestScore(int score) {
    bestScore = std::max(bestScore, score);
}

void LevelRecord::AddPlayMode(PlayMode mode) {
    if (mode != PlayMode::Inspector) AddOnce(completedModes, mode);
}
