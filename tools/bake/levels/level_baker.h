#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "bake/drawing/canvas.h"
#include "session/layout/plan/level_plan.h"

class BakeJob;
class SpriteLibrary;

/// Reads one level for the bake tool, and paints its backdrop.
class LevelBaker {
public:
    /// Throws when there is no such level.
    LevelBaker(std::filesystem::path contentFolder, const std::string& name, SpriteLibrary& sprites);

    /// Writes the sheet "backdrops/<level>" for one file of a levels folder.
    static void Bake(const std::filesystem::path& contentFolder, SpriteLibrary& sprites, BakeJob& job);

    const LevelPlan& Plan() const { return plan; }
    Canvas PaintBackdrop();

private:
    Node Load(const std::string& path);
    std::vector<std::string> List(const std::string& folder) const;

    std::filesystem::path contentFolder;
    SpriteLibrary& sprites;
    std::set<std::filesystem::path> filesRead;
    LevelPlan plan;
};
