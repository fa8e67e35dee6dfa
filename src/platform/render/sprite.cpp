/*
 * Turns one picture of a sheet into the pieces a DrawList receives: stretched, nine-sliced, tiled,
 * clipped or flipped. Draw takes the unscaled box, gives each direction an Axis, and pairs every
 * upward span with every sideways one, one piece a pair. Scale and flips are applied last, so
 * slicing and clipping work in unscaled units.
 */
#include "platform/render/sprite.h"

#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/render/draw_list.h"

namespace {

/// A run of a picture's pixels along one axis, and where it goes.
struct Span {
    int firstPixel, pixels;
    float start, length;
};

/// How a picture is spread along one axis of a sprite. Both pixels and units count from the left or the bottom.
struct Axis {
    int pixels;
    int nearBorder, farBorder;
    float length;
    float visibleFrom, visibleTo;
    bool tiled;

    template <class Visit>
    void ForEachSpan(Visit visit) const {
        const auto show = [&](Span span) {
            if (Cut(span)) visit(span);
        };
        // At its natural length the picture needs no slicing: borders and middle would all come
        // out at one unit per pixel.
        if (length == pixels) return show({0, pixels, 0, length});
        // Borders that do not fit shrink together.
        const float squeeze = std::min(1.0F, length / std::max(1, nearBorder + farBorder));
        // Borders of 8 and 8 in a length of 12 give a squeeze of 0.75: each takes 6 units and the
        // middle gets none, so Cut drops it.
        const float middleStart = nearBorder * squeeze, middleEnd = length - farBorder * squeeze;
        const int middle = pixels - nearBorder - farBorder;
        show({0, nearBorder, 0, middleStart});
        if (tiled && middle > 0) {
            // The last tile is cut, not squeezed: a middle of 16 pixels over 40 units gives tiles
            // of 16, 16 and 8.
            for (float start = middleStart; start < middleEnd; start += middle) {
                const float room = std::min<float>(middle, middleEnd - start);
                show({nearBorder, CeilToInt(room), start, room});
            }
        } else {
            show({nearBorder, middle, middleStart, middleEnd - middleStart});
        }
        show({pixels - farBorder, farBorder, middleEnd, length - middleEnd});
    }

    /// Cuts to the visible part, and answers whether anything is left.
    bool Cut(Span& span) const {
        // Drops absent borders and an empty middle, and keeps the division below from a zero.
        if (span.pixels <= 0 || span.length <= 0) return false;
        if (span.start >= visibleFrom && span.start + span.length <= visibleTo) return true;
        float from = std::max(visibleFrom - span.start, 0.0F), to = std::min(visibleTo - span.start, span.length);
        const float unitsPerPixel = span.length / span.pixels;
        if (unitsPerPixel <= 1) {
            // Whole pixels only, or the picture would shimmer as it is uncovered.
            from = std::round(from / unitsPerPixel) * unitsPerPixel;
            to = std::round(to / unitsPerPixel) * unitsPerPixel;
        }
        if (to <= from) return false;
        // An enlarged pixel may be cut through, and at least one is kept: 4 pixels over 40 units,
        // visible up to 3, give 1 pixel over 3 units.
        const int first = std::min(RoundToInt(from / unitsPerPixel), span.pixels - 1);
        span = {span.firstPixel + first, std::max(1, RoundToInt(to / unitsPerPixel) - first), span.start + from,
                to - from};
        return true;
    }
};

}  // namespace

void Sprite::SetSprite(std::string_view name) {
    if (SpriteFrame found = SpriteSheets::GetInstance().FindSprite(name))
        frame = std::move(found);
    else
        Log::Error("{}: unknown sprite '{}'", Describe(), name);
}

void Sprite::SetFrame(std::string_view frameName) {
    if (const int index = frame ? frame.sheet->FindFrame(frameName) : -1; index >= 0)
        frame.index = index;
    else
        Log::Error("{}: its sheet has no sprite '{}'", Describe(), frameName);
}

void Sprite::SetFrameId(int id) {
    // Numbers run on from the sheet's first: if that is 100, then 103 is index 3, and 99 gives -1
    // and is refused.
    const int index = frame ? id - frame.sheet->FirstId() : -1;
    if (index >= 0 && index < std::ssize(frame.sheet->Frames()))
        frame.index = index;
    else
        Log::Error("{}: its sheet has no sprite number {}", Describe(), id);
}

int Sprite::FindFrameId(std::string_view frameName) const {
    const int index = frame ? frame.sheet->FindFrame(frameName) : -1;
    return index < 0 ? -1 : frame.sheet->FirstId() + index;
}

std::string_view Sprite::FrameName() const {
    return frame ? std::string_view(frame.Data().name) : std::string_view();
}

Vec2 Sprite::PixelSize() const {
    return frame ? Vec2(frame.Data().source.width, frame.Data().source.height) : Vec2();
}

void Sprite::SetScale(Vec2 factors) {
    scale = factors;
    // Flips multiply into Scale(), so if left set they would turn the signs of the new factors.
    flipX = flipY = false;
}

Rect Sprite::UnscaledBox() const {
    const Vec2 dimensions = Size();
    if (anchor || !frame) return AnchoredBox(anchor.value_or(Anchor::Center), dimensions);
    const FrameData& data = frame.Data();
    // The origin counts from the top and the box from the bottom, hence the subtraction. It
    // stretches along: 16 across a picture 32 wide becomes 32 at a width of 64.
    const Vec2 origin = Vec2(data.originX, data.source.height - data.originY) * dimensions / PixelSize();
    return {-origin.x, -origin.y, dimensions.x, dimensions.y};
}

Rect Sprite::LocalBounds() const {
    const Rect box = UnscaledBox();
    return Rect::Between(box.Min() * Scale(), box.Max() * Scale());
}

void Sprite::Draw(DrawList& list) const {
    if (!frame) return;
    const FrameData& data = frame.Data();
    const Rect box = UnscaledBox();
    // The clip's shares become units from the box's lower left corner, not from the origin: half
    // of a box 40 wide is 20.
    const Vec2 factor = Scale(), from = clip.Min() * box.Size(), to = clip.Max() * box.Size();
    const auto [left, top, right, bottom] = slices.value_or(data.slices);
    const Axis across{data.source.width, left, right, box.width, from.x, to.x, tiled};
    const Axis upwards{data.source.height, bottom, top, box.height, from.y, to.y, tiled};
    upwards.ForEachSpan([&](const Span& y) {
        across.ForEachSpan([&](const Span& x) {
            // Image rows count down while spans count up: the lowest 8 pixels of a picture whose
            // bottom is at 32 start at row 24. A negative factor gives a negative width or height,
            // which is how a flip reaches the list.
            list.AddPicture(
                frame.sheet,
                {data.source.x + x.firstPixel, data.source.Bottom() - y.firstPixel - y.pixels, x.pixels, y.pixels},
                {(box.x + x.start) * factor.x, (box.y + y.start) * factor.y, x.length * factor.x, y.length * factor.y},
                GetColor());
        });
    });
}

void Sprite::Declare(Settings& settings) {
    settings.Add("sprite", frame);
    settings.Add("size", size);
    settings.Add("anchor", anchor);
    settings.Add("tiled", tiled);
    settings.Add("clip", clip);
    settings.Add("scale", scale);
    settings.Add("flipX", flipX);
    settings.Add("flipY", flipY);
    Drawable::Declare(settings);
}
