#pragma once

#include <optional>
#include <string_view>

#include "platform/render/anchor.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite_sheet.h"

/// Shows one picture of a sheet, at one pixel per unit. Given a size it is stretched, keeping the picture's
/// nine-slice borders, or tiled.
///
///     Sprite: props/starter/crate
///     Sprite: {sprite: ui/panels/plain, size: [120, 40], anchor: TopLeft, color: "#ffffff80"}
///
/// Other settings: tiled, clip, scale, flipX, flipY, sortingOrder.
class Sprite final : public Drawable {
public:
    /// By full name, "objects/press/idle". An unknown name is an error and changes nothing, here and below.
    void SetSprite(std::string_view name);
    void SetSprite(SpriteFrame picture) { frame = std::move(picture); }
    /// Another picture of the same sheet, by its short name or its number.
    void SetFrame(std::string_view frameName);
    void SetFrameId(int id);
    /// The number of a picture of the same sheet, or -1.
    int FindFrameId(std::string_view frameName) const;
    bool HasFrame(std::string_view frameName) const { return FindFrameId(frameName) >= 0; }

    const SpriteFrame& Frame() const { return frame; }
    const SheetRef& Sheet() const { return frame.sheet; }
    /// Empty and -1 while there is no picture.
    std::string_view FrameName() const;
    int FrameId() const { return frame ? frame.sheet->FirstId() + frame.index : -1; }
    /// The picture's own size.
    Vec2 PixelSize() const;

    /// Scales the picture alone, about its origin; children are not affected. A flip is a negative scale.
    Vec2 Scale() const { return scale * Vec2(flipX ? -1 : 1, flipY ? -1 : 1); }
    void SetScale(Vec2 factors);
    bool FlipX() const { return Scale().x < 0; }
    void SetFlipX(bool flip) { flipX = flip != (scale.x < 0); }
    void SetFlipY(bool flip) { flipY = flip != (scale.y < 0); }

    /// The size it is stretched or tiled to; the picture's own until one is set.
    Vec2 Size() const { return size.value_or(PixelSize()); }
    void SetSize(Vec2 dimensions) { size = dimensions; }
    bool IsTiled() const { return tiled; }
    void SetTiled(bool tile) { tiled = tile; }
    /// Replaces the picture's origin.
    void SetAnchor(Anchor point) { anchor = point; }

    /// Replaces the picture's nine-slice borders: left, top, right and bottom.
    void SetSlices(std::array<int, 4> borders) { slices = borders; }

    /// The part that shows, as shares of the whole from its lower left corner.
    const Rect& ClipRect() const { return clip; }
    void SetClipRect(Rect shares) { clip = shares; }

    /// Scaled, and regardless of the clip rectangle.
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
    void Declare(Settings& settings) override;

private:
    friend class SpriteAnimator;

    Rect UnscaledBox() const;

    SpriteFrame frame;
    std::optional<Vec2> size;
    std::optional<Anchor> anchor;
    std::optional<std::array<int, 4>> slices;
    Rect clip{0, 0, 1, 1};
    Vec2 scale{1, 1};
    bool flipX = false;
    bool flipY = false;
    bool tiled = false;
};
