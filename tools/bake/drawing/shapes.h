#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "bake/drawing/canvas.h"
#include "bake/drawing/palette.h"
#include "bake/drawing/pixel_font.h"

enum class Direction { Horizontal, Vertical, Diagonal };

struct BoxStyle {
    int top = 0;  ///< depth of the top face
    int round = 0;
    bool sunken = false;
};

/// Paints shapes and patterns on a canvas, lit from the upper left. An edge is drawn inside the shape's area.
class Painter {
public:
    using Edge = std::optional<Pixel>;
    using Colours = std::span<const Pixel>;

    explicit Painter(Canvas& canvas, Layering layering = Layering::Over, Point offset = {})
        : canvas(canvas), layering(layering), offset(offset) {}

    void Dot(int x, int y, Pixel colour);
    void Line(std::span<const Point> points, Pixel colour, int thickness = 1);
    void Rectangle(const PixelRect& area, Pixel colour, int round = 0, Edge edge = {});
    void Frame(const PixelRect& area, Pixel colour, int round = 0);
    void Ellipse(const PixelRect& area, Pixel colour, Edge edge = {});
    void Ring(const PixelRect& area, Pixel colour, int thickness = 1);
    void Polygon(std::span<const Point> corners, Pixel colour, Edge edge = {});

    void Box(const PixelRect& area, const Ramp& ramp, const BoxStyle& style, Edge edge);
    void Ball(const PixelRect& area, const Ramp& ramp, Edge edge);
    void Cylinder(const PixelRect& area, const Ramp& ramp, int top, Edge edge);
    void Pipe(const PixelRect& area, const Ramp& ramp, Direction direction, Edge edge);

    /// In patterns a clear colour leaves a gap.
    void Stripes(const PixelRect& area, Colours colours, int size, Direction direction, int shift = 0);
    void Checker(const PixelRect& area, Colours colours, int size);
    void Gradient(const PixelRect& area, Colours colours, Direction direction);
    void Speckle(const PixelRect& area, Colours colours, float share, int seed);
    void Bricks(const PixelRect& area, const Ramp& ramp, Point brick, int seed);
    void Tile(const PixelRect& area, const Canvas& tile, Point shift = {});

    /// A pool of light in soft bands, `strength` (0..1) opaque at its centre. It does not widen the canvas's box.
    void Glow(const PixelRect& area, Pixel colour, float strength);
    void Lettering(Point at, std::string_view text, Pixel colour, PixelFont font = PixelFont::Small, int scale = 1);

private:
    using Mask = std::function<bool(int x, int y)>;
    /// Answers a pixel's colour, or nothing to leave it alone.
    using Shader = std::function<std::optional<Pixel>(int x, int y)>;

    /// Masks and shaders are given positions relative to the area.
    void Fill(const PixelRect& area, const Mask& mask, const Shader& shader, Edge edge = {});
    void Pattern(const PixelRect& area, const std::function<Pixel(int x, int y)>& colourAt);

    Canvas& canvas;
    Layering layering;
    Point offset;
};

/// A repeatable value in [0, 1) for a position.
float Noise(int x, int y, int seed);
/// The ordered-dither threshold, in (0, 1), of a position.
float DitherThreshold(int x, int y);
