/*
 * Stores the pixels of a surface that grows as it is painted. `held` is the rectangle that `image`
 * covers, and Get, Set and Copy translate between the two; `box` is separate, and painting never
 * changes it. Paint blends and ends in Set, which calls Grow when a visible pixel falls outside
 * `held`.
 */
#include "bake/drawing/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kGrowthMargin = 24;
constexpr int kLargestSide = 4096;

std::uint8_t ToByte(float value) {
    // Never negative here, and the baked pictures are made with exactly this rounding.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

Pixel Over(Pixel top, Pixel bottom) {
    // This also keeps alpha above 0 for the division below. Two half-opaque pixels (128) give an
    // alpha of 0.75, stored as 192, with two thirds of the colour from the top one.
    if (top.a == 255 || bottom.a == 0) return top;
    const float topShare = top.a / 255.0f;
    const float alpha = topShare + bottom.a / 255.0f * (1 - topShare);
    Pixel result = Mix(bottom, top, topShare / alpha);
    result.a = ToByte(alpha * 255);
    return result;
}

}  // namespace

Canvas::Canvas(int width, int height) : box{0, 0, width, height}, sized(true), held(box), image(width, height) {}

void Canvas::Set(int x, int y, Pixel colour) {
    if (!held.Contains(x, y)) {
        if (colour.a == 0) return;
        Grow(x, y);
    }
    image.At(x - held.x, y - held.y) = colour.a == 0 ? Pixel{} : colour;
}

void Canvas::Paint(int x, int y, Pixel colour, Layering layering) {
    if (colour.a == 0) return Set(x, y, colour);
    const Pixel present = Get(x, y);
    switch (layering) {
        case Layering::Over: return Set(x, y, Over(colour, present));
        case Layering::Behind: return Set(x, y, Over(present, colour));
        // Mix keeps the opacity of `present`, so nothing appears where the canvas is empty.
        case Layering::Inside: return Set(x, y, Mix(present, colour, colour.a / 255.0f));
    }
}

void Canvas::Draw(const Canvas& layer, Point at, Layering layering) {
    ForEachPixel(layer.held, [&](int x, int y) {
        // Clear pixels are skipped because Paint would erase with them.
        if (const Pixel colour = layer.Get(x, y); colour.a != 0) Paint(x + at.x, y + at.y, colour, layering);
    });
}

void Canvas::Clear() {
    std::fill(image.pixels.begin(), image.pixels.end(), Pixel{});
}

PixelRect Canvas::Painted() const {
    // The bounds start inside out, so `right > left` holds only once a visible pixel was found.
    int left = held.Right(), top = held.Bottom(), right = held.x, bottom = held.y;
    ForEachPixel(held, [&](int x, int y) {
        if (Get(x, y).a == 0) return;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    });
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

void Canvas::Claim(const PixelRect& area) {
    if (sized || area.IsEmpty()) return;
    box.width = std::max(box.width, area.Right() - box.x);
    box.height = std::max(box.height, area.Bottom() - box.y);
}

Image Canvas::Copy(const PixelRect& area) const {
    Image copy(area.width, area.height);
    ForEachPixel(area, [&](int x, int y) { copy.At(x - area.x, y - area.y) = Get(x, y); });
    return copy;
}

void Canvas::Grow(int x, int y) {
    // The margin keeps a long stroke from copying the image at every pixel. With `held` 200 wide
    // from x = 0, painting at x = 200 widens it to 251.
    const int marginX = std::max(kGrowthMargin, held.width / 4);
    const int marginY = std::max(kGrowthMargin, held.height / 4);
    const bool wider = x < held.x || x >= held.Right();
    const bool taller = y < held.y || y >= held.Bottom();
    PixelRect wanted{x, y, 1, 1};
    if (wider) wanted.x -= marginX, wanted.width += 2 * marginX;
    if (taller) wanted.y -= marginY, wanted.height += 2 * marginY;
    wanted = Union(held, wanted);
    // Checked before anything changes, so the canvas is left as it was when this throws.
    if (wanted.width > kLargestSide || wanted.height > kLargestSide)
        throw std::runtime_error("the picture is too large");
    // Copy still reads through the old `held`, which must therefore change second.
    image = Copy(wanted);
    held = wanted;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    // The corner of an empty rectangle must not stretch the result.
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

Pixel Mix(Pixel from, Pixel to, float share) {
    const auto channel = [share](int a, int b) { return ToByte(a + (b - a) * share); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), from.a};
}

Pixel WithOpacity(Pixel colour, float share) {
    colour.a = ToByte(colour.a * share);
    return colour;
}
