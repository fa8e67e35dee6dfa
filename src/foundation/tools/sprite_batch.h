#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/sprite_sheet.h"

/// Many pictures that never move, drawn by one object.
class SpriteBatch final : public Drawable {
public:
    struct Entry {
        Rect Place() const;

        SpriteFrame frame;
        Vec3 position;
    };

    /// With `flattenDepth` they are drawn in the order given, and otherwise from far to near.
    void Build(std::vector<Entry> pictures, bool flattenDepth);

    Rect LocalBounds() const override { return bounds; }
    void Draw(DrawList& list) const override;

private:
    std::vector<Entry> entries;
    Rect bounds;
};
