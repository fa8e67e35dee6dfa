/*
 * Collects drawn canvases as cropped pictures with their frame data, then packs them into a single
 * image. `frames` and `pictures` run in parallel, so an index from `Add` or `Find` names the same
 * entry in both and also in the packed sheet. `Pack` fills in each frame's place in the image,
 * which `Add` leaves at (0, 0).
 */
#include "bake/sprites/sheet_builder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/sprites/sprite_library.h"

namespace {

/// Each picture's rim is repeated this far outwards, so that scaling never samples its neighbour.
constexpr int kPadding = 1;

void CopyWithRim(const Image& picture, const PixelRect& place, Image& sheet) {
    // Coordinates one step outside the picture are clamped back onto its edge, which makes the
    // rim. `place` is the picture without its rim.
    ForEachPixel({-kPadding, -kPadding, place.width + 2 * kPadding, place.height + 2 * kPadding}, [&](int x, int y) {
        sheet.At(place.x + x, place.y + y) =
            picture.At(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1));
    });
}

}  // namespace

int SheetBuilder::Add(const std::string& name, const Canvas& canvas) {
    PixelRect area = Union(canvas.box, canvas.Painted());
    // An empty canvas still becomes a transparent pixel, since the clamping in `CopyWithRim` needs
    // a width and height of at least 1.
    if (area.IsEmpty()) area = {0, 0, 1, 1};
    const Point origin = OriginOf(canvas);
    // The origin is moved to count from the cropped picture's corner: 8 becomes 11 when paint
    // reaches 3 pixels left of a box at 0.
    FrameData frame{name, {0, 0, area.width, area.height}, origin.x - area.x, origin.y - area.y, canvas.slices};
    if (frame.slices != std::array<int, 4>{}) {
        const PixelRect& box = canvas.box;
        // Slices were given from the box's edges, in the order left, top, right, bottom, and must
        // grow with the spill. A left slice of 4 with 3 pixels of spill becomes 7.
        const std::array spill{box.x - area.x, box.y - area.y, area.Right() - box.Right(),
                               area.Bottom() - box.Bottom()};
        for (std::size_t side = 0; side < spill.size(); ++side) frame.slices[side] += spill[side];
    }
    frames.push_back(std::move(frame));
    pictures.push_back(canvas.Copy(area));
    return static_cast<int>(frames.size()) - 1;
}

int SheetBuilder::Find(const std::string& name) const {
    const auto found =
        std::find_if(frames.begin(), frames.end(), [&](const FrameData& frame) { return frame.name == name; });
    return found == frames.end() ? -1 : static_cast<int>(found - frames.begin());
}

SheetData SheetBuilder::Pack() const {
    SheetData sheet;
    sheet.frames = frames;
    int widest = 0, area = 0;
    for (const Image& picture : pictures) {
        widest = std::max(widest, picture.width + 2 * kPadding);
        area += (picture.width + 2 * kPadding) * (picture.height + 2 * kPadding);
    }
    // Aims at a square, but no narrower than the widest picture. Four 14x14 pictures take 16x16
    // each with their rims, 1024 in area, so the width is 32 and two fit on a shelf.
    const int width = std::max(widest, static_cast<int>(std::sqrt(area)));

    // Shelves, tallest pictures first.
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Being stable, the sort keeps pictures of equal height in the order they were added, so the
    // same input packs the same way.
    std::stable_sort(order.begin(), order.end(),
                     [&](auto a, auto b) { return pictures[a].height > pictures[b].height; });
    int x = 0, shelfTop = 0, height = 0;
    for (const std::size_t index : order) {
        PixelRect& place = sheet.frames[index].source;
        // As the tallest picture opens a shelf, `height` is already that shelf's lower edge when
        // the next one starts.
        if (x + place.width + 2 * kPadding > width) x = 0, shelfTop = height;
        place.x = x + kPadding;
        place.y = shelfTop + kPadding;
        x = place.Right() + kPadding;
        height = std::max(height, place.Bottom() + kPadding);
    }
    sheet.image = Image(width, height);
    for (const std::size_t index : order) CopyWithRim(pictures[index], sheet.frames[index].source, sheet.image);
    return sheet;
}
