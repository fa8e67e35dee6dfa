#pragma once

#include "bake/drawing/canvas.h"
#include "platform/render/sheet_data.h"

/// Gathers drawn pictures and packs them into one sheet.
class SheetBuilder {
public:
    /// Adds the canvas's box and whatever spills over it, and answers the frame's index.
    int Add(const std::string& name, const Canvas& canvas);
    /// The index of a frame, or -1.
    int Find(const std::string& name) const;
    SheetData Pack() const;

private:
    std::vector<FrameData> frames;
    std::vector<Image> pictures;
};
