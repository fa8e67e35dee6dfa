#pragma once

#include <array>
#include <optional>

#include "platform/render/image.h"

struct Point {
    int x = 0, y = 0;
};

/// How new paint meets what is already on a canvas.
enum class Layering { Over, Inside, Behind };

/// Where a picture is held: a share of its box (0..1, y down), or a pixel position.
struct Origin {
    float x = 0.5f, y = 0.5f;
    bool inPixels = false;
};

/// A surface without edges: it grows to hold whatever is painted on it. x runs right and y down.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    Pixel Get(int x, int y) const { return held.Contains(x, y) ? image.At(x - held.x, y - held.y) : Pixel{}; }
    /// Replaces a pixel.
    void Set(int x, int y, Pixel colour);
    /// Blends a colour in. A colour with no opacity erases.
    void Paint(int x, int y, Pixel colour, Layering layering = Layering::Over);
    void Draw(const Canvas& layer, Point at, Layering layering = Layering::Over);
    /// Forgets the pixels and keeps the box, origin and slices.
    void Clear();

    /// The smallest rectangle round the visible pixels.
    PixelRect Painted() const;
    /// Widens the box to the right and downwards to take in an area, unless it was given a size.
    void Claim(const PixelRect& area);
    Image Copy(const PixelRect& area) const;

    /// What origins, flips and turns refer to.
    PixelRect box;
    bool sized = false;
    std::optional<Origin> origin;
    std::array<int, 4> slices{};  ///< left, top, right, bottom

private:
    void Grow(int x, int y);

    PixelRect held;
    Image image;
};

PixelRect Union(const PixelRect& a, const PixelRect& b);
/// Moves a colour towards another by a share (0..1), keeping its opacity.
Pixel Mix(Pixel from, Pixel to, float share);
Pixel WithOpacity(Pixel colour, float share);

template <class Visit>
void ForEachPixel(const PixelRect& area, Visit visit) {
    for (int y = area.y; y < area.Bottom(); ++y)
        for (int x = area.x; x < area.Right(); ++x) visit(x, y);
}
