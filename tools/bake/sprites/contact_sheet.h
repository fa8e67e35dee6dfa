#pragma once

#include <string>

#include "bake/drawing/canvas.h"
#include "platform/render/sheet_data.h"

/// One enlarged, labelled picture of baked sheets: their sprites, then each clip as a strip.
class ContactSheet {
public:
    /// Without a `scale` (0) it picks the largest at which the picture stays a comfortable size.
    explicit ContactSheet(int scale) : wantedScale(scale) {}

    void Add(std::string name, SheetData sheet);
    bool IsEmpty() const { return sheets.empty(); }
    Image Draw() const;

private:
    int wantedScale;
    std::vector<std::pair<std::string, SheetData>> sheets;
};
