/*
 * Defines the syntax of the shapes and effects: two tables pair each name with a function that
 * reads its words from a `Command` and passes the values on. Shapes paint through a `Painter`,
 * while effects change a `Canvas` in place. Plain words are consumed from left to right, so the
 * order of the reads is the order in which a drawing must write them; options are found by key.
 * The small readers at the top and bottom are shared by the entries, and some also serve the code
 * that runs the drawing.
 */
#include "bake/drawing/drawing_commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "bake/drawing/effects.h"
#include "bake/drawing/shapes.h"

namespace {

// Shares from 0 to 1 that `spent` passes to `Desaturate` and then to `Tint`.
constexpr float kSpentGrey = 0.75f;
constexpr float kSpentDark = 0.3f;

Pixel ReadColour(Command& command, const Palette& palette) {
    return palette.Colour(command.Word("a colour"));
}

Ramp ReadRamp(Command& command, const Palette& palette) {
    return palette.FindRamp(command.Word("a ramp"));
}

/// A run of keys, which may end in one opacity for them all.
std::vector<Pixel> ReadKeys(Command& command, const Palette& palette) {
    const std::string word = command.Word("colour keys");
    // Without the clamp to the word's size, `substr(slash)` would throw for keys that have no
    // slash. An empty word gives 0 as well, so it meets the same error as `/50`.
    const std::size_t slash = std::min(word.find('/'), word.size());
    if (slash == 0) throw std::runtime_error("colour keys are missing");
    std::vector<Pixel> colours;
    // Each key gets the ending back: `rg/50` is looked up as `r/50` and `g/50`.
    for (const char key : word.substr(0, slash)) colours.push_back(palette.Colour(key + word.substr(slash)));
    return colours;
}

// Turns a percentage into a share and limits it: 25 gives 0.25, 150 gives 1 and -10 gives 0.
float ReadShare(Command& command) {
    return std::clamp(command.Number("a percentage") / 100, 0.0f, 1.0f);
}

// The word `none` gives an empty edge, which is how a drawing switches off the outline of shapes
// whose fallback is a colour.
Painter::Edge ReadEdge(Command& command, const Palette& palette, std::string_view fallback) {
    const std::string edge = command.Option("edge", fallback);
    return edge == "none" ? Painter::Edge{} : palette.Colour(edge);
}

// The fallback passes through the same tests, so it too has to be h, v or d.
Direction ReadDirection(Command& command, std::string_view fallback) {
    const std::string direction = command.Option("dir", fallback);
    if (direction == "h") return Direction::Horizontal;
    if (direction == "v") return Direction::Vertical;
    if (direction == "d") return Direction::Diagonal;
    throw std::runtime_error("'dir' is h, v or d");
}

/// Reads X Y pairs up to the last word, which is the colour.
std::vector<Point> ReadPoints(Command& command, std::size_t least) {
    // Relies on `DrawShape` having taken the layering flags and effects out already; left in, they
    // would count as remaining words. In `0 0 5 5 r`, two points are read and `r` stays for the
    // colour. A stray extra number makes the colour be read as a Y, which throws.
    std::vector<Point> points;
    while (points.size() < least || command.Remaining() > 1) points.push_back({command.Int("X"), command.Int("Y")});
    return points;
}

void DrawText(Command& command, Painter& painter, const Palette& palette) {
    Point at{command.Int("X"), command.Int("Y")};
    const std::string text = command.Word("its words");
    const Pixel colour = ReadColour(command, palette);
    const std::string fontName = command.Option("font", "small"), align = command.Option("align", "left");
    if (fontName != "small" && fontName != "big") throw std::runtime_error("'font' is small or big");
    const PixelFont font = fontName == "big" ? PixelFont::Big : PixelFont::Small;
    // `scale` is declared first because `width` uses it in the same statement.
    const int scale = command.IntOption("scale", 1, 1), width = LetteringWidth(text, font) * scale;
    // X is the middle or the right end of the lettering when aligned so: with a width of 15 and X
    // at 20, centred text starts at 13 and right-aligned text at 5.
    if (align == "center")
        at.x -= width / 2;
    else if (align == "right")
        at.x -= width;
    else if (align != "left")
        throw std::runtime_error("'align' is left, center or right");
    // The edge is the same lettering drawn at the nine positions from -1 to 1 around the text, so
    // it is one pixel wide at any scale. It has to come before the text itself, which would
    // otherwise be covered.
    if (const auto edge = ReadEdge(command, palette, "none"))
        ForEachPixel({at.x - 1, at.y - 1, 3, 3}, [&](int x, int y) {
            painter.Lettering({x, y}, text, *edge, font, scale);
        });
    painter.Lettering(at, text, colour, font, scale);
}

// W, H, X and Y may stop after any of them, and the rest follow from the box. A box of 0 0 16 16
// with no words gives width 16, height 5 (a third, kept within 3 to 10) and a middle on row 15, so
// the shadow covers rows 13 to 17. X and Y name the shadow's middle, not its corner.
void DrawShadow(Command& command, Canvas& canvas, const Palette& palette) {
    const PixelRect box = canvas.box;
    const int width = command.Remaining() ? command.Int("W") : box.width;
    const int height = command.Remaining() ? command.Int("H") : std::clamp(width / 3, 3, 10);
    const int left = command.Remaining() ? command.Int("X") - width / 2 : box.x + (box.width - width) / 2;
    const int middle = command.Remaining() ? command.Int("Y") : box.Bottom() - 1;
    CastShadow(canvas, {left, middle - height / 2, width, height}, palette.Dark());
}

// One row of a table. Lambdas without captures convert to plain function pointers, which is what
// lets the tables be `constexpr`.
template <class Run>
struct Entry {
    std::string_view name;
    Run run;
};

// C++ does not fix the order in which function arguments are evaluated. Each call below therefore
// reads at most one plain word or run of words among its arguments, next to options that are found
// by key; areas and points are read in a statement of their own before it. Keep to this when
// adding a shape, or its words may be read in the wrong order.
constexpr Entry<ShapeCommand> kShapes[] = {
    {"rect",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         painter.Rectangle(area, ReadColour(command, palette), command.IntOption("round", 0),
                           ReadEdge(command, palette, "none"));
     }},
    {"frame",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         painter.Frame(area, ReadColour(command, palette), command.IntOption("round", 0));
     }},
    {"ellipse",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         painter.Ellipse(area, ReadColour(command, palette), ReadEdge(command, palette, "none"));
     }},
    {"ring",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         painter.Ring(area, ReadColour(command, palette), command.IntOption("thick", 1, 1));
     }},
    {"dot",
     [](Command& command, Painter& painter, const Palette& palette) {
         // One colour serves all the points, as in `dot 1 1 3 1 r`.
         const std::vector<Point> points = ReadPoints(command, 1);
         const Pixel colour = ReadColour(command, palette);
         for (const Point point : points) painter.Dot(point.x, point.y, colour);
     }},
    {"line",
     [](Command& command, Painter& painter, const Palette& palette) {
         const std::vector<Point> points = ReadPoints(command, 2);
         painter.Line(points, ReadColour(command, palette), command.IntOption("thick", 1, 1));
     }},
    {"poly",
     [](Command& command, Painter& painter, const Palette& palette) {
         const std::vector<Point> points = ReadPoints(command, 3);
         painter.Polygon(points, ReadColour(command, palette), ReadEdge(command, palette, "none"));
     }},
    {"box",
     [](Command& command, Painter& painter, const Palette& palette) {
         const BoxStyle style{command.IntOption("top", 0), command.IntOption("round", 0), command.Flag("sunken")};
         const PixelRect area = ReadArea(command);
         painter.Box(area, ReadRamp(command, palette), style, ReadEdge(command, palette, "k"));
     }},
    {"ball",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         painter.Ball(area, ReadRamp(command, palette), ReadEdge(command, palette, "k"));
     }},
    {"cylinder",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         // The top defaults to two fifths of the width but at most half the height: 20 by 30 gives
         // 8, and 20 by 10 gives 5.
         const int top = command.IntOption("top", std::min(area.width * 2 / 5, area.height / 2));
         painter.Cylinder(area, ReadRamp(command, palette), top, ReadEdge(command, palette, "k"));
     }},
    {"pipe",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         painter.Pipe(area, ReadRamp(command, palette), ReadDirection(command, "h"), ReadEdge(command, palette, "k"));
     }},
    {"stripes",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         painter.Stripes(area, ReadKeys(command, palette), command.IntOption("size", 2, 1), ReadDirection(command, "v"),
                         command.IntOption("shift", 0));
     }},
    {"checker",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         painter.Checker(area, ReadKeys(command, palette), command.IntOption("size", 1, 1));
     }},
    {"gradient",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         painter.Gradient(area, ReadKeys(command, palette), ReadDirection(command, "v"));
     }},
    {"speckle",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         // Read as a number and not with `IntOption`, so fractions work: `amount=2.5` becomes
         // 0.025.
         painter.Speckle(area, ReadKeys(command, palette), ToNumber(command.Option("amount", "10")) / 100,
                         command.IntOption("seed", 0));
     }},
    {"bricks",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         const Point brick = ReadPointOption(command, "size", "8,4");
         if (brick.x < 2 || brick.y < 2) throw std::runtime_error("a brick is at least 2,2");
         painter.Bricks(area, ReadRamp(command, palette), brick, command.IntOption("seed", 0));
     }},
    {"glow",
     [](Command& command, Painter& painter, const Palette& palette) {
         const PixelRect area = ReadArea(command);
         // A percentage with a lower limit only: 40 becomes 0.4, and 150 is passed on as 1.5.
         painter.Glow(area, ReadColour(command, palette), command.IntOption("amount", 40, 0) / 100.0f);
     }},
    {"text", DrawText},
};

// Effects read plain words only, never options, because the form `crop=0,0,8,4` has its `=` turned
// into a comma before it gets here. A name must not repeat one from the shapes, since a line is
// matched against those first.
constexpr Entry<EffectCommand> kEffects[] = {
    {"outline",
     [](Command& command, Canvas& canvas, const Palette& palette) {
         Outline(canvas, command.Remaining() ? ReadColour(command, palette) : palette.Dark());
     }},
    {"shadow", DrawShadow},
    {"flipx", [](Command&, Canvas& canvas, const Palette&) { FlipX(canvas); }},
    {"flipy", [](Command&, Canvas& canvas, const Palette&) { FlipY(canvas); }},
    {"rotate", [](Command& command, Canvas& canvas, const Palette&) { Rotate(canvas, command.Number("degrees")); }},
    {"move",
     [](Command& command, Canvas& canvas, const Palette&) {
         Move(canvas, {command.Int("DX"), command.Int("DY")});
     }},
    {"scale",
     [](Command& command, Canvas& canvas, const Palette&) {
         const float x = command.Number("a factor"), y = command.Remaining() ? command.Number("a factor") : x;
         // `Scale` divides by both factors, so 0 has to be refused here. A single factor serves
         // both directions.
         if (x <= 0 || y <= 0) throw std::runtime_error("'scale' must be above 0");
         Scale(canvas, x, y);
     }},
    {"shear", [](Command& command, Canvas& canvas, const Palette&) { Shear(canvas, command.Int("DX")); }},
    {"crop", [](Command& command, Canvas& canvas, const Palette&) { Crop(canvas, ReadArea(command)); }},
    {"trim", [](Command&, Canvas& canvas, const Palette&) { Crop(canvas, canvas.box); }},
    {"swap",
     [](Command& command, Canvas& canvas, const Palette& palette) {
         const std::vector<Pixel> from = ReadKeys(command, palette), to = ReadKeys(command, palette);
         // Colours are paired by position, and `SwapColours` indexes the new ones by the old ones'
         // count, so a shorter second run would be read past its end.
         if (from.size() != to.size()) throw std::runtime_error("'swap' needs as many new keys as old ones");
         SwapColours(canvas, from, to);
     }},
    {"fill", [](Command& command, Canvas& canvas,
                const Palette& palette) { Silhouette(canvas, ReadColour(command, palette)); }},
    {"tint",
     [](Command& command, Canvas& canvas, const Palette& palette) {
         // Read in its own statement because the share is a plain word too, and the order of two
         // reads within one call is not fixed.
         const Pixel colour = ReadColour(command, palette);
         Tint(canvas, colour, ReadShare(command));
     }},
    {"darken", [](Command& command, Canvas& canvas,
                  const Palette& palette) { Tint(canvas, palette.Dark(), ReadShare(command)); }},
    {"lighten", [](Command& command, Canvas& canvas,
                   const Palette& palette) { Tint(canvas, palette.Key('w'), ReadShare(command)); }},
    {"fade", [](Command& command, Canvas& canvas, const Palette&) { Fade(canvas, ReadShare(command)); }},
    {"dissolve", [](Command& command, Canvas& canvas, const Palette&) { Dissolve(canvas, ReadShare(command)); }},
    {"spent",
     [](Command&, Canvas& canvas, const Palette& palette) {
         // Grey comes first; the other way round, the dark tint would lose its own colour as well.
         Desaturate(canvas, kSpentGrey);
         Tint(canvas, palette.Dark(), kSpentDark);
     }},
};

// A null result is a normal answer: callers use it to tell shapes, effects and other words apart.
template <class Run, std::size_t Count>
Run Find(const Entry<Run> (&entries)[Count], std::string_view name) {
    for (const Entry<Run>& entry : entries)
        if (entry.name == name) return entry.run;
    return nullptr;
}

}  // namespace

ShapeCommand FindShape(std::string_view name) {
    return Find(kShapes, name);
}

EffectCommand FindEffect(std::string_view name) {
    return Find(kEffects, name);
}

PixelRect ReadArea(Command& command) {
    // Braces guarantee evaluation from left to right, so X, Y, W and H are read in that order.
    return {command.Int("X"), command.Int("Y"), command.Int("W"), command.Int("H")};
}

Point ReadPointOption(Command& command, std::string_view key, std::string_view fallback) {
    // The fallback is parsed like a written value and also serves as the example in the error, so
    // it must itself be a valid pair.
    const std::vector<std::string> parts = SplitOutsideQuotes(command.Option(key, fallback), ',');
    if (parts.size() != 2) throw std::runtime_error(fmt::format("'{}' takes two numbers, as in {}", key, fallback));
    return {ToInt(parts[0]), ToInt(parts[1])};
}

Layering ReadLayering(Command& command) {
    // `behind` is looked for only when `inside` is absent; with both written, `behind` stays among
    // the unread words.
    return command.Flag("inside") ? Layering::Inside : command.Flag("behind") ? Layering::Behind : Layering::Over;
}

Origin ReadOrigin(Command& command) {
    // Tested before splitting at `-`, so a negative X is not cut apart. Numbers are pixel
    // positions, marked by `true`, while names give fractions of 0 or 1.
    if (command.NextIsNumber()) return {command.Number("X"), command.Number("Y"), true};
    Origin origin;
    // `bottom-left` sets y to 1 and x to 0. `center` changes nothing, and an axis that is not
    // named keeps the default of `Origin`.
    for (const std::string& side : SplitOutsideQuotes(command.Word("a place"), '-')) {
        if (side == "left")
            origin.x = 0;
        else if (side == "right")
            origin.x = 1;
        else if (side == "top")
            origin.y = 0;
        else if (side == "bottom")
            origin.y = 1;
        else if (side != "center")
            throw std::runtime_error(fmt::format("unknown origin '{}'", side));
    }
    return origin;
}
