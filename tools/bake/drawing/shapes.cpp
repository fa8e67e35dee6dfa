/*
 * Draws shapes, patterns and light on a canvas. Most painters describe themselves as a mask, which
 * says where the shape is, and a shader, which says what colour it has there; Fill combines the
 * two, adds the offset and paints. Patterns reach Fill through Pattern, which turns clear colours
 * into gaps, while Glow paints straight to the canvas. Randomness and dithering depend on position
 * and seed alone, so the same calls give the same picture.
 */
#include "bake/drawing/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr int kGlowBands = 5;

// The remainder of a negative value is negative in C++, so the period is added once more: Wrap(-1,
// 4) is 3. The period must not be 0.
int Wrap(int value, int period) {
    return (value % period + period) % period;
}

/// How far a pixel is from the centre of an ellipse, squared: 1 on its rim.
float EllipseDistance(int x, int y, int width, int height) {
    // Measured from pixel centres, so a width of 4 gives -0.75, -0.25, 0.25 and 0.75, the same on
    // both sides.
    const float dx = (2.0f * x + 1 - width) / width, dy = (2.0f * y + 1 - height) / height;
    return dx * dx + dy * dy;
}

bool InEllipse(int x, int y, int width, int height) {
    // A shade under 1, or small circles come out square.
    constexpr float kRim = 0.98f;
    // By the formula the corners of a 3x3 circle lie at 0.89, inside the rim, which would make it
    // a full square. This test leaves a plus.
    if (width == 3 && height == 3) return std::abs(x - 1) + std::abs(y - 1) <= 1;
    // The size is checked first, since Ring can ask about an inner ellipse of no size or less, and
    // the distance divides by it.
    return width > 0 && height > 0 && EllipseDistance(x, y, width, height) <= kRim;
}

bool InRounded(int x, int y, int width, int height, int round) {
    const int fromSide = std::min(x, width - 1 - x), fromEnd = std::min(y, height - 1 - y);
    if (fromSide < 0 || fromEnd < 0) return false;
    // Only the squares of `round` pixels at the corners need the circle test; a round of 0 always
    // ends here.
    if (fromSide >= round || fromEnd >= round) return true;
    const int dx = round - fromSide, dy = round - fromEnd;
    // A round of 1 cuts one pixel from each corner. At 2 the extra 1 lowers the limit from 5 to 4,
    // so the pixels at 2, 1 (squared distance 5) go too and three are cut.
    return dx * dx + dy * dy <= round * round + round / 2 - (round == 2 ? 1 : 0);
}

/// The tone of a round surface at a share (0..1) of the way across it.
Pixel RoundTone(const Ramp& ramp, int position, int size) {
    if (size <= 1) return ramp.base;
    // Narrow surfaces get fixed tones: light and shade for 2 pixels, light, base and shade for 3.
    if (size <= 3) return position == 0 ? ramp.light : position == 2 || size == 2 ? ramp.shade : ramp.base;
    const float share = (position + 0.5f) / size;
    if (share > 0.74f) return ramp.shade;
    // From 7 pixels up the outermost tenth falls back to base, which sets the highlight in from
    // the side. A size of 7 gives base, light, light, base, base, shade, shade.
    return share < 0.36f && (size < 7 || share > 0.1f) ? ramp.light : ramp.base;
}

template <class Visit>
void WalkLine(Point from, Point to, Visit visit) {
    // One step per pixel of the longer axis leaves no gaps, and both ends are visited. When the
    // points coincide there are 0 steps and one visit, with the division skipped.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int step = 0; step <= steps; ++step) {
        const float share = steps == 0 ? 0 : static_cast<float>(step) / steps;
        visit(from.x + static_cast<int>(std::lround((to.x - from.x) * share)),
              from.y + static_cast<int>(std::lround((to.y - from.y) * share)));
    }
}

// Counts the sides that a ray to the right crosses; an odd number means inside.
bool Encloses(std::span<const Point> corners, int x, int y) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i], b = corners[(i + 1) % corners.size()];
        // The first test passes only sides that cross this row, so level sides never reach the
        // division by b.y - a.y.
        if ((a.y > y) != (b.y > y) && x < a.x + static_cast<float>(b.x - a.x) * (y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

}  // namespace

float Noise(int x, int y, int seed) {
    std::uint32_t hash = x * 0x9E3779B1u ^ y * 0x85EBCA77u ^ (seed + 1) * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>((hash ^ hash >> 15) >> 8) / (1 << 24);
}

float DitherThreshold(int x, int y) {
    constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Masking with 3 also works for negative positions, as -1 & 3 is 3. The results run from
    // 0.03125 to 0.96875.
    return (kOrder[y & 3][x & 3] + 0.5f) / 16;
}

// An empty mask means the whole area. Positions outside the area count as outside the shape, so a
// shape that touches the area's border still gets its edge there.
void Painter::Fill(const PixelRect& area, const Mask& mask, const Shader& shader, Edge edge) {
    const PixelRect local{0, 0, area.width, area.height};
    const auto inside = [&](int x, int y) { return local.Contains(x, y) && (!mask || mask(x, y)); };
    ForEachPixel(local, [&](int x, int y) {
        if (!inside(x, y)) return;
        // A pixel is on the edge when one of its four direct neighbours is outside; diagonal ones
        // do not count. The edge replaces the shader's colour.
        const bool onEdge = edge && !(inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1));
        if (const auto colour = onEdge ? edge : shader(x, y))
            canvas.Paint(area.x + offset.x + x, area.y + offset.y + y, *colour, layering);
    });
    // The whole area is claimed, including pixels that the mask or shader left alone.
    if (layering != Layering::Inside) canvas.Claim({area.x + offset.x, area.y + offset.y, area.width, area.height});
}

void Painter::Pattern(const PixelRect& area, const std::function<Pixel(int, int)>& colourAt) {
    Fill(area, {}, [&](int x, int y) {
        const Pixel colour = colourAt(x, y);
        return colour.a == 0 ? Edge{} : colour;
    });
}

void Painter::Dot(int x, int y, Pixel colour) {
    Rectangle({x, y, 1, 1}, colour);
}

void Painter::Line(std::span<const Point> points, Pixel colour, int thickness) {
    // Traced first, so that a translucent line does not darken where it overlaps itself.
    Canvas trace;
    // An even thickness has no middle pixel, so the extra one goes right and down: 2 covers x and
    // x + 1, and 4 covers x - 1 to x + 2.
    const int reach = (thickness - 1) / 2;
    for (std::size_t i = 1; i < points.size(); ++i)
        WalkLine(points[i - 1], points[i], [&](int x, int y) {
            // This painter has no offset of its own; Fill adds the offset once, when the trace is
            // copied.
            Painter(trace).Rectangle({x - reach, y - reach, thickness, thickness}, kWhite);
        });
    const PixelRect area = trace.Painted();
    Fill(
        area, [&](int x, int y) { return trace.Get(area.x + x, area.y + y).a != 0; }, [&](int, int) { return colour; });
}

void Painter::Rectangle(const PixelRect& area, Pixel colour, int round, Edge edge) {
    Fill(
        area, [&](int x, int y) { return InRounded(x, y, area.width, area.height, round); },
        [&](int, int) { return colour; }, edge);
}

void Painter::Frame(const PixelRect& area, Pixel colour, int round) {
    // The shader answers nothing and the colour is passed as the edge, so only the rim is painted.
    Fill(
        area, [&](int x, int y) { return InRounded(x, y, area.width, area.height, round); },
        [](int, int) { return Edge{}; }, colour);
}

void Painter::Ellipse(const PixelRect& area, Pixel colour, Edge edge) {
    Fill(
        area, [&](int x, int y) { return InEllipse(x, y, area.width, area.height); }, [&](int, int) { return colour; },
        edge);
}

void Painter::Ring(const PixelRect& area, Pixel colour, int thickness) {
    const auto shader = [&](int x, int y) {
        // The edge supplies the outermost pixel, so a thickness of 1 needs nothing from the
        // shader. When the inner ellipse has no size left, InEllipse is false and the ring becomes
        // solid.
        const bool hollow = thickness == 1 || InEllipse(x - thickness, y - thickness, area.width - 2 * thickness,
                                                        area.height - 2 * thickness);
        return hollow ? Edge{} : colour;
    };
    Fill(
        area, [&](int x, int y) { return InEllipse(x, y, area.width, area.height); }, shader, colour);
}

void Painter::Polygon(std::span<const Point> corners, Pixel colour, Edge edge) {
    Canvas rim;
    // The traced rim is joined to the inside test below, so that corners and sides belong to the
    // shape and a polygon too thin to enclose a pixel still shows.
    for (std::size_t i = 0; i < corners.size(); ++i)
        WalkLine(corners[i], corners[(i + 1) % corners.size()], [&](int x, int y) { rim.Set(x, y, kWhite); });
    const PixelRect area = rim.Painted();
    const auto mask = [&](int x, int y) {
        return rim.Get(area.x + x, area.y + y).a != 0 || Encloses(corners, area.x + x, area.y + y);
    };
    Fill(
        area, mask, [&](int, int) { return colour; }, edge);
}

void Painter::Box(const PixelRect& area, const Ramp& ramp, const BoxStyle& style, Edge edge) {
    const int inset = edge ? 1 : 0;
    // The face is what remains inside the edge. The shader finds its rims by asking whether a
    // neighbour is still on the face.
    const auto face = [&](int x, int y) {
        return InRounded(x - inset, y - inset, area.width - 2 * inset, area.height - 2 * inset,
                         std::max(0, style.round - inset));
    };
    const Pixel lit = style.sunken ? ramp.shade : ramp.light, unlit = style.sunken ? ramp.light : ramp.shade;
    const auto shader = [&](int x, int y) {
        if (y - inset < style.top) return face(x + 1, y) ? lit : ramp.base;
        // The lower and right rims are unlit, but where they meet the upper or left rim the pixel
        // stays base, so the two tones do not touch.
        if (!face(x, y + 1) || !face(x + 1, y)) return face(x, y - 1) && face(x - 1, y) ? unlit : ramp.base;
        // With a top face, the left column of the front gets no light.
        if (!face(x, y - 1) || (style.top == 0 && !face(x - 1, y))) return lit;
        return ramp.base;
    };
    Fill(
        area, [&](int x, int y) { return InRounded(x, y, area.width, area.height, style.round); }, shader, edge);
}

void Painter::Ball(const PixelRect& area, const Ramp& ramp, Edge edge) {
    const auto shader = [&](int x, int y) {
        const float dx = (2.0f * x + 1) / area.width - 1, dy = (2.0f * y + 1) / area.height - 1;
        if (std::hypot(dx + 0.3f, dy + 0.35f) < 0.4f) return ramp.light;
        // The base circle leans to the upper left, leaving a crescent of shade at the lower right.
        // An edge covers the outermost pixels, so the circle shrinks to keep the crescent visible.
        return std::hypot(dx + 0.2f, dy + 0.25f) < (edge ? 0.85f : 0.95f) ? ramp.base : ramp.shade;
    };
    Fill(
        area, [&](int x, int y) { return InEllipse(x, y, area.width, area.height); }, shader, edge);
}

void Painter::Cylinder(const PixelRect& area, const Ramp& ramp, int top, Edge edge) {
    const int inset = edge ? 1 : 0;
    const auto onTop = [&](int x, int y) { return InEllipse(x, y, area.width, top); };
    const auto mask = [&](int x, int y) {
        // `top` is the height of the end ellipses. For a height of 10 and a top of 4, rows 0 and 1
        // follow the upper ellipse, rows 2 to 7 are full width and rows 8 and 9 follow the lower
        // one.
        if (2 * y + 1 < top) return onTop(x, y);
        return 2 * (area.height - y) - 1 >= top || InEllipse(x, y - (area.height - top), area.width, top);
    };
    const auto shader = [&](int x, int y) {
        if (!onTop(x, y)) return RoundTone(ramp, x - inset, area.width - 2 * inset);
        // The lowest pixel of the top face in each column is shaded as a lip, unless the face is
        // under 3 rows high.
        return onTop(x, y + 1) || top < 3 ? ramp.light : ramp.shade;
    };
    Fill(area, mask, shader, edge);
}

void Painter::Pipe(const PixelRect& area, const Ramp& ramp, Direction direction, Edge edge) {
    const bool upright = direction == Direction::Vertical;
    const int size = upright ? area.width : area.height;
    // An inset of 1 implies that an edge was given, which is what makes reading *edge below valid.
    // Pipes of 2 pixels or less keep their tones and get no edge.
    const int inset = edge && size > 2 ? 1 : 0;
    // The ends stay open, so that pipes run into each other and into machines.
    Fill(area, {}, [&](int x, int y) {
        const int across = upright ? x : y;
        return across < inset || across >= size - inset ? *edge : RoundTone(ramp, across - inset, size - 2 * inset);
    });
}

void Painter::Stripes(const PixelRect& area, Colours colours, int size, Direction direction, int shift) {
    Pattern(area, [&](int x, int y) {
        const int along = direction == Direction::Vertical ? x : direction == Direction::Horizontal ? y : x + y;
        // A positive shift moves the stripes right or down. With two colours, size 3 and shift 1,
        // position 0 wraps to 5 and takes the second colour. Size and colours must not be empty or
        // 0.
        return colours[Wrap(along - shift, size * static_cast<int>(colours.size())) / size];
    });
}

void Painter::Checker(const PixelRect& area, Colours colours, int size) {
    Pattern(area, [&](int x, int y) { return colours[(x / size + y / size) % colours.size()]; });
}

void Painter::Gradient(const PixelRect& area, Colours colours, Direction direction) {
    Pattern(area, [&](int x, int y) {
        const float across = x / std::max(1.0f, area.width - 1.0f), down = y / std::max(1.0f, area.height - 1.0f);
        const float share = direction == Direction::Horizontal ? across
                            : direction == Direction::Vertical ? down
                                                               : (across + down) / 2;
        // The threshold decides which pixels round up to the next colour: between two colours, a
        // share of 0.25 gives the second to 4 pixels in 16. It stays under 1, so a share of 1
        // cannot run past the last colour.
        return colours[static_cast<std::size_t>(share * (colours.size() - 1) + DitherThreshold(x, y))];
    });
}

void Painter::Speckle(const PixelRect& area, Colours colours, float share, int seed) {
    Pattern(area, [&](int x, int y) {
        // Rolled by canvas position, not by position in the area, so neighbouring areas with one
        // seed join without a seam.
        const float roll = Noise(area.x + offset.x + x, area.y + offset.y + y, seed);
        // A roll under the share is stretched to choose the colour: with a share of 0.5 and two
        // colours, 0.3 becomes 1.2 and takes the second. The remainder guards against rounding up
        // to the count.
        return roll < share ? colours[static_cast<std::size_t>(roll / share * colours.size()) % colours.size()]
                            : Pixel{};
    });
}

void Painter::Bricks(const PixelRect& area, const Ramp& ramp, Point brick, int seed) {
    Pattern(area, [&](int x, int y) {
        // Odd rows move by half a brick. With bricks 8 wide, row 0 has its first joint at x = 7
        // and row 1 at x = 3.
        const int row = y / brick.y, along = x + row % 2 * brick.x / 2;
        if (y % brick.y == brick.y - 1 || along % brick.x == brick.x - 1) return ramp.shade;
        // Rolled per brick, so a whole brick shares its wear. Those under 0.25 are darker and
        // those over 0.5 get a light top row.
        const float wear = Noise(along / brick.x, row, seed);
        const Pixel face = wear < 0.25f ? Mix(ramp.base, ramp.shade, 0.35f) : ramp.base;
        return y % brick.y == 0 && wear > 0.5f ? Mix(face, ramp.light, 0.45f) : face;
    });
}

void Painter::Tile(const PixelRect& area, const Canvas& tile, Point shift) {
    // Wrap would divide by 0 for a tile without size.
    if (tile.box.IsEmpty()) return;
    Pattern(area, [&](int x, int y) {
        return tile.Get(tile.box.x + Wrap(x - shift.x, tile.box.width),
                        tile.box.y + Wrap(y - shift.y, tile.box.height));
    });
}

void Painter::Glow(const PixelRect& area, Pixel colour, float strength) {
    ForEachPixel({0, 0, area.width, area.height}, [&](int x, int y) {
        const float nearness = 1 - std::sqrt(EllipseDistance(x, y, area.width, area.height));
        if (nearness <= 0) return;
        // Rounds up to fifths. A nearness of 0.5 becomes 0.6, which gives about 0.46 of the
        // strength.
        const float band = std::ceil(nearness * kGlowBands) / kGlowBands;
        const Pixel light = WithOpacity(colour, strength * band * std::sqrt(band));
        if (light.a != 0) canvas.Paint(area.x + offset.x + x, area.y + offset.y + y, light, layering);
    });
}

void Painter::Lettering(Point at, std::string_view text, Pixel colour, PixelFont font, int scale) {
    // All the dots are found before the first is painted, so a character that the font lacks
    // leaves the canvas untouched.
    for (const Point dot : LetteringDots(text, font))
        Rectangle({at.x + dot.x * scale, at.y + dot.y * scale, scale, scale}, colour);
}
