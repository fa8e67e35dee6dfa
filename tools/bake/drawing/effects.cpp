/*
 * Reworks a finished canvas in place, moving its pixels or changing their colours. Most effects
 * that move pixels go through `Resample`, which asks for every target pixel where it came from;
 * most colour changes go through `Recolour`, which leaves empty pixels alone. Flips, turns and
 * scaling take the canvas box as their frame, so it must be right before they run.
 */
#include "bake/drawing/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/drawing/shapes.h"

namespace {

// The alpha from which a pixel counts as solid. A soft shadow on its own stays below it, so
// `Outline` does not trace it and `Silhouette` drops it.
constexpr int kSolid = 200;
constexpr float kShadowRim = 0.2f;
constexpr float kShadowCore = 0.25f;

PixelRect Inflate(const PixelRect& area, int by) {
    return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

/// Repaints an area with the pixels that `source` points at.
template <class Source>
void Resample(Canvas& canvas, const PixelRect& area, Source source) {
    // The copy is needed because source and target pixels overlap. Working back from the target
    // leaves no holes when enlarging, but anything that should land outside `area` is lost.
    const Canvas before = canvas;
    canvas.Clear();
    ForEachPixel(area, [&](int x, int y) {
        const Point from = source(x, y);
        canvas.Set(x, y, before.Get(from.x, from.y));
    });
}

template <class Change>
void Recolour(Canvas& canvas, Change change) {
    ForEachPixel(canvas.Painted(), [&](int x, int y) {
        if (const Pixel colour = canvas.Get(x, y); colour.a != 0) canvas.Set(x, y, change(colour));
    });
}

/// The nudge settles positions that fall exactly between two pixels the same way everywhere.
int Floor(double value) {
    // `std::floor` also rounds negatives down: -0.5 gives -1, where a plain cast would give 0.
    return static_cast<int>(std::floor(value + 1e-4));
}

}  // namespace

void Outline(Canvas& canvas, Pixel colour) {
    // Tests read the copy, so fresh outline pixels do not count as solid and spread further. Only
    // the four direct neighbours matter, so a single pixel gets four outline pixels and open
    // corners.
    const Canvas before = canvas;
    const auto solid = [&](int x, int y) { return before.Get(x, y).a >= kSolid; };
    ForEachPixel(Inflate(before.Painted(), 1), [&](int x, int y) {
        if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
            canvas.Paint(x, y, colour);
    });
}

void CastShadow(Canvas& canvas, const PixelRect& area, Pixel colour) {
    Canvas shadow;
    Painter(shadow).Ellipse(area, WithOpacity(colour, kShadowRim));
    // The inner ellipse overlaps the first, making the middle darker than the rim. An area of 16
    // by 5 gets a core of 12 by 3.
    Painter(shadow).Ellipse({area.x + 2, area.y + 1, area.width - 4, area.height - 2},
                            WithOpacity(colour, kShadowCore));
    canvas.Draw(shadow, {}, Layering::Behind);
}

void FlipX(Canvas& canvas) {
    // The sum of both box edges: for a box from 0 to 16, pixel 0 trades places with 15, hence the
    // -1 below. An origin in pixels is a position and not a pixel, so it goes without the -1.
    const int mirror = canvas.box.x + canvas.box.Right();
    PixelRect area = canvas.Painted();
    area.x = mirror - area.Right();
    Resample(canvas, area, [&](int x, int y) { return Point{mirror - 1 - x, y}; });
    if (canvas.origin && canvas.origin->inPixels) canvas.origin->x = mirror - canvas.origin->x;
    std::swap(canvas.slices[0], canvas.slices[2]);
}

void FlipY(Canvas& canvas) {
    const int mirror = canvas.box.y + canvas.box.Bottom();
    PixelRect area = canvas.Painted();
    area.y = mirror - area.Bottom();
    Resample(canvas, area, [&](int x, int y) { return Point{x, mirror - 1 - y}; });
    if (canvas.origin && canvas.origin->inPixels) canvas.origin->y = mirror - canvas.origin->y;
    std::swap(canvas.slices[1], canvas.slices[3]);
}

void Rotate(Canvas& canvas, float degrees) {
    const PixelRect box = canvas.box;
    const double angle = degrees * std::numbers::pi / 180, cosine = std::cos(angle), sine = std::sin(angle);
    // A quarter turn swaps the box's sides around the same centre: 16 by 8 at 0,0 becomes 8 by 16
    // at 4,-4. Other angles keep the box.
    if (std::abs(cosine) < 1e-6)
        canvas.box = {box.x + Floor((box.width - box.height) / 2.0), box.y + Floor((box.height - box.width) / 2.0),
                      box.height, box.width};
    const PixelRect turned = canvas.box;
    const PixelRect all = Union(box, canvas.Painted());
    Resample(canvas, Inflate(all, std::max(all.width, all.height)), [&](int x, int y) {
        // Measures from pixel centres and turns backwards to find the source. As y runs down,
        // positive degrees turn clockwise.
        const double dx = x + 0.5 - (turned.x + turned.width / 2.0), dy = y + 0.5 - (turned.y + turned.height / 2.0);
        return Point{Floor(box.x + box.width / 2.0 + dx * cosine + dy * sine),
                     Floor(box.y + box.height / 2.0 - dx * sine + dy * cosine)};
    });
}

void Move(Canvas& canvas, Point by) {
    const Canvas before = canvas;
    canvas.Clear();
    canvas.Draw(before, by);
}

void Scale(Canvas& canvas, float x, float y) {
    const PixelRect box = canvas.box, painted = canvas.Painted();
    const int width = static_cast<int>(std::lround(box.width * x)),
              height = static_cast<int>(std::lround(box.height * y));
    // The bottom edge and the horizontal middle stay put: 16 by 16 at 0,0 scaled by 0.5 becomes 8
    // by 8 at 4,8.
    const PixelRect scaled{box.x + Floor((box.width - width) / 2.0), box.Bottom() - height, width, height};
    const PixelRect area{scaled.x + Floor((painted.x - box.x) * x), scaled.y + Floor((painted.y - box.y) * y),
                         Floor(painted.width * x), Floor(painted.height * y)};
    Resample(canvas, Inflate(area, 2), [&](int px, int py) {
        return Point{box.x + Floor((px + 0.5 - scaled.x) / x), box.Bottom() + Floor((py + 0.5 - scaled.Bottom()) / y)};
    });
    canvas.box = scaled;
}

void Shear(Canvas& canvas, int lean) {
    const PixelRect box = canvas.box;
    Resample(canvas, Inflate(canvas.Painted(), 2 * std::abs(lean)), [&](int x, int y) {
        // 0 on the bottom row of the box and 1 on the top row, so the foot stays in place and the
        // top moves by `lean`. `max` avoids dividing by zero in a box one row high.
        const double height = (box.Bottom() - 1.0 - y) / std::max(1, box.height - 1);
        return Point{x - static_cast<int>(std::lround(lean * height)), y};
    });
}

void Crop(Canvas& canvas, const PixelRect& area) {
    Resample(canvas, area, [](int x, int y) { return Point{x, y}; });
}

void SwapColours(Canvas& canvas, std::span<const Pixel> from, std::span<const Pixel> to) {
    Recolour(canvas, [&](Pixel colour) {
        for (std::size_t i = 0; i < from.size(); ++i)
            if (from[i] == Pixel{colour.r, colour.g, colour.b, 255}) return WithOpacity(to[i], colour.a / 255.0f);
        return colour;
    });
}

void Silhouette(Canvas& canvas, Pixel colour) {
    Recolour(canvas, [&](Pixel present) { return present.a >= kSolid ? colour : Pixel{}; });
}

void Tint(Canvas& canvas, Pixel colour, float share) {
    Recolour(canvas, [&](Pixel present) { return Mix(present, colour, share); });
}

void Fade(Canvas& canvas, float share) {
    Recolour(canvas, [&](Pixel present) { return WithOpacity(present, 1 - share); });
}

void Dissolve(Canvas& canvas, float share) {
    ForEachPixel(canvas.Painted(), [&](int x, int y) {
        if (Noise(x, y, 0) < share) canvas.Set(x, y, {});
    });
}

void Desaturate(Canvas& canvas, float share) {
    Recolour(canvas, [&](Pixel colour) {
        // The weights add up to 10, so the result stays within 0 to 255; pure red gives 76.
        const auto grey = static_cast<std::uint8_t>((3 * colour.r + 6 * colour.g + colour.b) / 10);
        return Mix(colour, {grey, grey, grey, 255}, share);
    });
}
