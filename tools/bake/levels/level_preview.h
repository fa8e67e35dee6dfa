#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/image.h"

class SpriteLibrary;

/// A level as its author needs to see it, without starting the game.
struct LevelPreview {
    /// `Plan` adds rulers, the cells that cannot be walked or reached, spots, spawners, machines and routes.
    enum class Style { Picture, Plan };

    static LevelPreview Draw(const std::filesystem::path& contentFolder, const std::string& name,
                             SpriteLibrary& sprites, Style style);

    Image image;
    std::vector<std::string> problems;
};
