#pragma once

#include <string>
#include <vector>

#include "session/layout/plan/level_plan.h"
#include "session/layout/plan/walk_map.h"

struct LevelProblem {
    Vec2 at;
    std::string message;  ///< starts with the file and line
};

/// Finds what cannot be reached from the player's start, on foot or by a shortcut, and who could spawn inside
/// something. Leaves `map` flooded with what can be reached.
std::vector<LevelProblem> CheckLevel(const LevelPlan& plan, WalkMap& map);
