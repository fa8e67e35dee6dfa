/*
 * Draws a fixed list of pictures as one object, with order and bounds worked out once in Build.
 */
#include "foundation/tools/sprite_batch.h"

#include "foundation/util/rect_util.h"
#include "platform/render/draw_list.h"

Rect SpriteBatch::Entry::Place() const {
    const FrameData& data = frame.Data();
    // The origin counts down from the picture's top, while y here goes up. A 40 by 20 picture with
    // origin (20, 5) at (100, 50) spans (80, 35) to (120, 55).
    const Vec2 corner = Vec2(position) + Vec2(-data.originX, data.originY - data.source.height);
    return Rect::Between(corner, corner + Vec2(data.source.width, data.source.height));
}

void SpriteBatch::Build(std::vector<Entry> pictures, bool flattenDepth) {
    entries = std::move(pictures);
    if (!flattenDepth) {
        // Stable, so pictures of equal depth keep the order given.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.position.z > b.position.z; });
    }
    // Starts from a real entry, as an empty rectangle could pull the point (0, 0) into the bounds.
    bounds = entries.empty() ? Rect{} : entries.front().Place();
    for (const Entry& entry : entries) bounds = Enclosing(bounds, entry.Place());
}

void SpriteBatch::Draw(DrawList& list) const {
    for (const Entry& entry : entries) {
        list.AddPicture(entry.frame.sheet, entry.frame.Data().source, entry.Place(), GetColor());
    }
}
