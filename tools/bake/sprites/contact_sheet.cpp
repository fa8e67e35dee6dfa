/*
 * Lays out baked sheets as labelled strips of enlarged frames on one page. Each sheet gives a
 * title, a strip for each clip and then a strip for each frame that no clip shows. `Draw` builds
 * the strips, lets `LayOut` write their positions for one scale, and then paints them at that same
 * scale. The strips point into the sheets held by the `ContactSheet`, so those must stay put while
 * it draws.
 */
#include "bake/sprites/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "bake/drawing/shapes.h"

namespace {

constexpr int kPageWidth = 1500;
constexpr int kComfortableHeight = 1400;
constexpr int kLargestScale = 5;
constexpr int kGap = 10;
constexpr int kLabelScale = 2;
constexpr int kLabelHeight = 14;
constexpr Pixel kPage{35, 34, 56, 255};
constexpr Pixel kCell{78, 92, 122, 255};
constexpr Pixel kLabel{188, 198, 217, 255};
constexpr Pixel kTitle{255, 207, 92, 255};
constexpr Pixel kMark{255, 80, 200, 255};

/// Frames side by side, with their origins lined up.
struct Strip {
    const SheetData* sheet = nullptr;  ///< none for a title
    std::string label;
    std::vector<ClipFrame> frames;
    PixelRect cell{};  ///< round the origin, before enlarging
    Point at{};
};

Strip MakeStrip(const SheetData& sheet, std::string label, std::vector<ClipFrame> frames) {
    Strip strip{&sheet, std::move(label), std::move(frames)};
    for (const ClipFrame& entry : strip.frames) {
        const FrameData& frame = sheet.frames[entry.frame];
        // Rectangles are measured from the origin, which makes frames of different sizes line up.
        // A 10x10 frame with its origin at (5, 10) and a 14x8 one at (7, 8) share the cell {-7,
        // -10, 14, 10}.
        strip.cell = Union(strip.cell, {-frame.originX, -frame.originY, frame.source.width, frame.source.height});
    }
    return strip;
}

void AddStrips(const std::string& name, const SheetData& sheet, std::vector<Strip>& strips) {
    strips.push_back({nullptr, name, {}});
    std::vector<bool> inClip(sheet.frames.size());
    for (const ClipData& clip : sheet.clips) {
        std::vector<ClipFrame> shown;
        for (const ClipFrame& entry : clip.frames) {
            inClip[entry.frame] = true;
            // A frame held for several steps is shown once, so 0 0 1 1 becomes 0 1. A repeat that
            // carries an event is kept, or its mark would be lost.
            if (shown.empty() || shown.back().frame != entry.frame || entry.event) shown.push_back(entry);
        }
        // A clip that loops reads `>walk`, one that plays once `>walk.`.
        strips.push_back(MakeStrip(sheet, fmt::format(">{}{}", clip.name, clip.loops ? "" : "."), shown));
    }
    for (int i = 0; i < static_cast<int>(sheet.frames.size()); ++i)
        if (!inClip[i]) strips.push_back(MakeStrip(sheet, sheet.frames[i].name, {{i, {}}}));
}

int CellsPerRow(const Strip& strip, int scale) {
    // The extra pixel parts neighbouring cells and keeps the divisor above 0 for a title, whose
    // cell is empty. A cell 32 wide at scale 5 takes 161 pixels, so 1480 / 161 gives 9 columns, or
    // fewer if the strip has fewer frames.
    return std::clamp((kPageWidth - 2 * kGap) / (strip.cell.width * scale + 1), 1,
                      std::max<int>(1, strip.frames.size()));
}

/// Places the strips in rows, and answers the size of the page.
Point LayOut(std::vector<Strip>& strips, int scale) {
    Point at{kGap, kGap}, page{0, kGap};
    for (Strip& strip : strips) {
        // Rows round up: 10 frames in 9 columns need (10 + 8) / 9 = 2. A title has no frames and
        // so 0 rows.
        const int columns = CellsPerRow(strip, scale),
                  rows = (static_cast<int>(strip.frames.size()) + columns - 1) / columns;
        const int width = std::max(columns * (strip.cell.width * scale + 1),
                                   LetteringWidth(strip.label, PixelFont::Small) * kLabelScale);
        // `page.y` is the lowest edge so far, so a new row clears even the tallest strip of the
        // last one. A strip wider than the page still gets a row, starting at the left.
        if (!strip.sheet || at.x + width > kPageWidth) at = {kGap, page.y};
        strip.at = at;
        at.x += width + kGap;
        page = {std::max(page.x, at.x), std::max(page.y, at.y + kLabelHeight + rows * (strip.cell.height * scale + 1) +
                                                             (strip.sheet ? kGap : 0))};
        if (!strip.sheet) at = {kGap, page.y};
    }
    return page;
}

void DrawStrip(const Strip& strip, int scale, Canvas& page) {
    Painter painter(page);
    std::string label = strip.label;
    // Works on a copy of the label. The cast matters because `isalnum` is undefined for negative
    // values, which bytes outside ASCII can be.
    for (char& character : label)
        if (!std::isalnum(static_cast<unsigned char>(character)) &&
            std::string_view(">./-_").find(character) == label.npos)
            character = '?';
    painter.Lettering(strip.at, label, strip.sheet ? kLabel : kTitle, PixelFont::Small, kLabelScale);

    const int columns = CellsPerRow(strip, scale), width = strip.cell.width * scale, height = strip.cell.height * scale;
    // A title's `sheet` is null, but having no frames it does not enter this loop.
    for (int i = 0; i < static_cast<int>(strip.frames.size()); ++i) {
        const FrameData& frame = strip.sheet->frames[strip.frames[i].frame];
        const Point cell{strip.at.x + i % columns * (width + 1),
                         strip.at.y + kLabelHeight + i / columns * (height + 1)};
        // `cell.x` and `cell.y` are offsets from the origin to the cell's corner, hence the minus:
        // -7 at scale 5 puts the origin 35 pixels right of the cell's left edge.
        const Point origin{cell.x - strip.cell.x * scale, cell.y - strip.cell.y * scale};
        painter.Rectangle({cell.x, cell.y, width, height}, kCell);
        // Whole-number division repeats each source pixel: at scale 5, x from 0 to 4 reads column
        // 0.
        ForEachPixel({0, 0, frame.source.width * scale, frame.source.height * scale}, [&](int x, int y) {
            const Pixel colour = strip.sheet->image.At(frame.source.x + x / scale, frame.source.y + y / scale);
            if (colour.a != 0)
                page.Paint(origin.x - frame.originX * scale + x, origin.y - frame.originY * scale + y, colour);
        });
        painter.Rectangle({origin.x - 1, origin.y - 1, 2, 2}, kMark);
        if (const auto event = strip.frames[i].event)
            painter.Lettering(cell, fmt::format("!{}", *event), kMark, PixelFont::Small, kLabelScale);
    }
}

}  // namespace

void ContactSheet::Add(std::string name, SheetData sheet) {
    // A sheet without frames is dropped, so `IsEmpty` also tells that nothing drawable was added.
    if (!sheet.frames.empty()) sheets.emplace_back(std::move(name), std::move(sheet));
}

Image ContactSheet::Draw() const {
    std::vector<Strip> strips;
    for (const auto& [name, sheet] : sheets) AddStrips(name, sheet, strips);

    int scale = wantedScale > 0 ? wantedScale : kLargestScale;
    Point size = LayOut(strips, scale);
    // Tries 5, 4, 3 and then 2, which is taken even if the page is still too large. The width may
    // pass the page by one gap because `LayOut` adds a gap after each strip. A wanted scale is
    // used as it is.
    while (wantedScale <= 0 && scale > 2 && (size.y > kComfortableHeight || size.x > kPageWidth + kGap))
        size = LayOut(strips, --scale);

    Canvas page(size.x, size.y);
    ForEachPixel(page.box, [&](int x, int y) { page.Set(x, y, kPage); });
    for (const Strip& strip : strips) DrawStrip(strip, scale, page);
    return page.Copy(page.box);
}
