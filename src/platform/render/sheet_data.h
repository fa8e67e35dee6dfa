#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/image.h"

/// One picture of a sheet.
struct FrameData {
    std::string name;
    PixelRect source;              ///< where it lies in the sheet's image
    int originX = 0, originY = 0;  ///< the point at the object's position, from the picture's top left
    std::array<int, 4> slices{};   ///< left, top, right and bottom borders that never stretch
};

struct ClipFrame {
    int frame = 0;             ///< index among the sheet's frames
    std::optional<int> event;  ///< raised when the frame is reached
};

struct ClipData {
    std::string name;
    std::vector<ClipFrame> frames;
    float fps = 10;
    bool loops = true;
    int loopStart = 0;
};

/// A baked sheet: what the bake tool writes and the game reads.
struct SheetData {
    enum class Pixels { Skip, Read };

    /// Where a sheet lies below the baked folder.
    static std::filesystem::path PathOf(const std::string& sheetName);
    /// Both throw on failure.
    static SheetData Load(const std::filesystem::path& file, Pixels pixels);
    void Save(const std::filesystem::path& file) const;

    int firstId = 0;
    int defaultClip = 0;
    std::vector<FrameData> frames;
    std::vector<ClipData> clips;
    Image image;
};
