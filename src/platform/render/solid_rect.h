#pragma once

#include "platform/render/anchor.h"
#include "platform/render/drawable.h"

/// A rectangle of one colour, for fades, bars and backings: `SolidRect: {size: [640, 360], color: "#14121f"}`.
class SolidRect final : public Drawable {
public:
    void Declare(Settings& settings) override;
    Rect LocalBounds() const override { return AnchoredBox(anchor, size); }
    void Draw(DrawList& list) const override;

    Vec2 size{1, 1};
    Anchor anchor = Anchor::Center;
};
