#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/drawing/canvas.h"
#include "bake/drawing/palette.h"
#include "bake/drawing/variables.h"

class Command;
class Node;

/// The text of a drawing, and where it was written.
struct Script {
    /// From a text, or a list of texts, in a content file.
    static Script From(const Node& node);

    struct Line {
        std::string text;
        int number = 0;
    };
    std::string file;
    std::vector<Line> lines;
};

/// Runs the drawing language of docs/content.md on a canvas. Mistakes throw a `ContentError` with their line.
class Drawing {
public:
    /// Draws a sprite by name. `arguments` were written beside the name; `inherited` are the caller's variables.
    using SpriteFinder =
        std::function<Canvas(std::string_view name, const Variables& inherited, const Variables& arguments)>;

    Drawing(Canvas& canvas, const Palette& palette, Variables variables, SpriteFinder findSprite);

    void Run(const Script& script);

private:
    void RunLine(std::string_view line, Point offset);
    bool RunControl(std::string_view line, Point offset);
    bool RunSetUp(Command& command, Point offset);
    bool RunLayer(Command& command, Point offset);
    void DrawShape(Command& command, Point offset);
    void Place(const Canvas& layer, Point at, Layering layering);
    void DrawRow(std::string_view row, Point offset);
    /// Draws a sprite with the effects and variables that the rest of the command gives.
    Canvas MakeLayer(const std::string& name, Command& command);
    void Set(const std::string& name, const std::string& value);

    Canvas& canvas;
    Palette palette;
    Variables variables;
    SpriteFinder findSprite;
    Point rowStart;
    int rowsDrawn = 0;
};
