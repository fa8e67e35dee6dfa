#pragma once

#include <optional>
#include <string>

#include "session/layout/plan/level_plan.h"

/// Puts the files of content/levels behind the prefab names "levels/...".
class LevelLayouts {
public:
    static void Install();

    /// Empty when there is no such level.
    static std::optional<LevelPlan> LoadPlan(const std::string& name);
    /// The layout's prefab definition. Its picture is the baked sheet "backdrops/`name`".
    static Node BuildDefinition(const std::string& name, const LevelPlan& plan);
};
