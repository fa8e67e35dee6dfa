/*
 * Turns the text of a drawing into pixels, one command at a time. A script is first cut into
 * commands that remember their line number; `Run` hands these in order to `RunLine`, which tries
 * control words, shapes, effects, set-up and layers, and takes a lone unknown word as a row of
 * pixels. Commands share the canvas, the variables, the palette and the row position, so each
 * works on what earlier lines left behind.
 */
#include "bake/drawing/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "bake/drawing/command.h"
#include "bake/drawing/drawing_commands.h"
#include "bake/drawing/shapes.h"
#include "platform/assets/node.h"

namespace {

constexpr std::string_view kNothing = "none";

// A `#` opens a comment only outside quotes and before a space or the end of the line; directly
// followed by a letter, it stays part of its word.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        quoted ^= line[i] == '"';
        if (!quoted && line[i] == '#' && (i + 1 == line.size() || line[i + 1] == ' ')) return line.substr(0, i);
    }
    return line;
}

/// Sums are worked out when they are stored, so that `$w*2` doubles the whole of `w=3+4`.
std::string Simplified(const std::string& value) {
    // The search starts at 1, so the sign of `-3` does not make it a sum. Where `Evaluate` gives
    // nothing, the text is stored as written.
    const auto number = value.find_first_of("+-*/%", 1) == value.npos ? std::nullopt : Evaluate(value);
    return number ? fmt::format("{}", *number) : value;
}

/// The keys 1 to 4 stand for the ramp and eye in force, so storing them as the new ones would lose those.
bool MeansCurrent(std::string_view variable, std::string_view value) {
    return (variable == "ramp" && value == "123") || (variable == "eye" && value == "4");
}

// Cuts at the first `=` and drops quotes from the value, so `label="a=b"` gives `label` and `a=b`.
std::pair<std::string, std::string> SplitAssignment(const std::string& word) {
    const std::size_t sign = word.find('=');
    if (sign == word.npos) throw std::runtime_error(fmt::format("'{}' is neither an effect nor NAME=VALUE", word));
    std::string value = word.substr(sign + 1);
    std::erase(value, '"');
    return {word.substr(0, sign), Simplified(value)};
}

// Looks only at the part before `=`, so `scale=2` beside a sprite's name is an effect and cannot
// set a variable.
bool IsEffect(const std::string& word) {
    return FindEffect(word.substr(0, word.find('=')));
}

/// Effects that are written as options: `flipx`, `crop=0,0,8,4`.
void ApplyEffects(std::vector<std::string> effects, Canvas& layer, const Palette& palette) {
    for (std::string& word : effects) {
        // With `=` turned into a comma, `crop=0,0,8,4` splits into a name and four plain words,
        // just like the command `crop 0 0 8 4`.
        std::replace(word.begin(), word.end(), '=', ',');
        Command effect(SplitOutsideQuotes(word, ','));
        // Not null, as both callers pass only words that `IsEffect` accepted.
        FindEffect(effect.Name())(effect, layer, palette);
        effect.Finish();
    }
}

}  // namespace

Script Script::From(const Node& node) {
    const std::string where = node.Where();
    const std::size_t colon = where.rfind(':');
    Script script{where.substr(0, colon), {}};
    if (node.IsList()) {
        for (const Node& item : node.Items())
            for (Line& line : From(item).lines) script.lines.push_back(std::move(line));
        return script;
    }
    const std::string& text = node.Text();
    // A block of text starts on the line after its key.
    int number = (colon == where.npos ? 0 : ToInt(where.substr(colon + 1))) + (text.find('\n') != text.npos ? 1 : 0);
    for (std::size_t start = 0; start < text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        for (std::string& command : SplitOutsideQuotes(WithoutComment(text.substr(start, end - start)), ';'))
            script.lines.push_back({std::move(command), number});
        start = end + 1;
    }
    return script;
}

Drawing::Drawing(Canvas& canvas, const Palette& palette, Variables variables, SpriteFinder findSprite)
    : canvas(canvas), palette(palette), variables(std::move(variables)), findSprite(std::move(findSprite)) {
    // `try_emplace` keeps what the caller gave. The eye must exist before `Set` runs, because
    // `Set` reads both ramp and eye to rebuild the palette.
    this->variables.try_emplace("eye", "c");
    Set("ramp", std::string(this->variables.try_emplace("ramp", "steel").first->second));
}

void Drawing::Run(const Script& script) {
    for (const Script::Line& line : script.lines) {
        try {
            RunLine(line.text, {});
        } catch (const ContentError&) {
            // Passed on unchanged, so that an error which already names its place does not get a
            // second one.
            throw;
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}:{}: {} (in '{}')", script.file, line.number, error.what(), line.text));
        }
    }
}

void Drawing::RunLine(std::string_view line, Point offset) {
    // Control words come before substitution, so that the command they carry keeps its `$n` as
    // written until it runs.
    if (RunControl(line, offset)) return;
    const std::vector<std::string> words = SplitOutsideQuotes(Substitute(line, variables), ' ');
    if (words.empty()) return;
    Command command(words);
    // Known names win over rows: a row of pixels that spells `dot` runs as that command.
    if (FindShape(command.Name())) {
        DrawShape(command, offset);
    } else if (const EffectCommand effect = FindEffect(command.Name())) {
        effect(command, canvas, palette);
    } else if (!RunSetUp(command, offset) && !RunLayer(command, offset)) {
        if (words.size() > 1) throw std::runtime_error(fmt::format("unknown command '{}'", command.Name()));
        DrawRow(command.Name(), offset);
    }
    command.Finish();
}

bool Drawing::RunControl(std::string_view line, Point offset) {
    const bool repeats = line.starts_with("repeat ");
    if (!repeats && !line.starts_with("if ")) return false;
    // The command that follows is substituted later, when `$n` has its value.
    Command command(SplitOutsideQuotes(line, ' '));
    const auto next = [&](std::string_view meaning) { return Substitute(command.Word(meaning), variables); };
    if (!repeats) {
        const std::string value = next("a value");
        // Empty text, `none` and 0 are false. Where `Evaluate` returns nothing, the empty optional
        // differs from 0.0, so other text is true.
        if (!value.empty() && value != kNothing && Evaluate(value) != 0.0)
            RunLine(fmt::format("{}", fmt::join(command.TakeRest(), " ")), offset);
        return true;
    }
    const int count = ToInt(next("N"));
    const float dx = ToNumber(next("DX")), dy = ToNumber(next("DY"));
    const std::string body = fmt::format("{}", fmt::join(command.TakeRest(), " "));
    // Multiplying afresh keeps rounding from adding up: a DX of 1.5 gives offsets 0, 1, 3 and 4.
    // In a nested `repeat`, the inner N, DX and DY are substituted with the outer `$n` before the
    // inner loop overwrites it.
    for (int n = 0; n < count; ++n) {
        variables["n"] = std::to_string(n);
        RunLine(body, {offset.x + static_cast<int>(n * dx), offset.y + static_cast<int>(n * dy)});
    }
    return true;
}

bool Drawing::RunSetUp(Command& command, Point offset) {
    const std::string& name = command.Name();
    if (name == "size") {
        canvas.box = {0, 0, command.Int("W"), command.Int("H")};
        canvas.sized = true;
    } else if (name == "origin") {
        canvas.origin = ReadOrigin(command);
    } else if (name == "slice") {
        // One border serves all four sides; once a second is given, the other two must follow or
        // reading them throws.
        canvas.slices.fill(command.Int("a border"));
        if (command.Remaining())
            for (int side = 1; side < 4; ++side) canvas.slices[side] = command.Int("one border or four");
    } else if (name == "at") {
        rowStart = {offset.x + command.Int("X"), offset.y + command.Int("Y")};
        rowsDrawn = 0;
    } else if (name == "ramp") {
        Set("ramp", command.Word("a ramp"));
        if (command.Remaining()) Set("eye", command.Word("an eye colour"));
    } else if (name == "set") {
        // The whole line was substituted before it ran, so in `set a=1 b=$a` the `$a` is still the
        // old value.
        for (const std::string& word : command.TakeRest()) {
            const auto [variable, value] = SplitAssignment(word);
            Set(variable, value);
        }
    } else {
        return false;
    }
    return true;
}

bool Drawing::RunLayer(Command& command, Point offset) {
    if (command.Name() != "use" && command.Name() != "from" && command.Name() != "tile") return false;
    const std::string name = command.Word("a sprite's name");
    // Flags, positions and options must be read before `MakeLayer`, which takes all words that are
    // left as effects or variables.
    const Layering layering = ReadLayering(command);
    if (command.Name() == "from") {
        canvas = MakeLayer(name, command);
        canvas.sized = !canvas.box.IsEmpty();
    } else if (command.Name() == "tile") {
        const PixelRect area = ReadArea(command);
        const Point shift = ReadPointOption(command, "shift", "0,0");
        Painter(canvas, layering, offset).Tile(area, MakeLayer(name, command), shift);
    } else {
        if (command.NextIsNumber()) offset = {offset.x + command.Int("X"), offset.y + command.Int("Y")};
        Place(MakeLayer(name, command), offset, layering);
    }
    return true;
}

void Drawing::DrawShape(Command& command, Point offset) {
    const ShapeCommand shape = FindShape(command.Name());
    const Layering layering = ReadLayering(command);
    // Lettering has a `scale` of its own.
    std::vector<std::string> effects = command.TakeIf([&](const std::string& word) {
        return IsEffect(word) && !(command.Name() == "text" && word.starts_with("scale="));
    });
    Canvas layer;
    Painter painter = effects.empty() ? Painter(canvas, layering, offset) : Painter(layer);
    shape(command, painter, palette);
    if (effects.empty()) return;
    // Flips and turns work around the box, so the layer gets the bounds of the shape itself. The
    // offset comes in only afterwards, in `Place`.
    layer.box = layer.Painted();
    ApplyEffects(std::move(effects), layer, palette);
    Place(layer, offset, layering);
}

void Drawing::Place(const Canvas& layer, Point at, Layering layering) {
    canvas.Draw(layer, at, layering);
    canvas.Claim({layer.box.x + at.x, layer.box.y + at.y, layer.box.width, layer.box.height});
}

void Drawing::DrawRow(std::string_view row, Point offset) {
    // After `at 5 5`, the third row lands on y 7. A `.` leaves the canvas as it was but still
    // counts towards the claimed width.
    const Point at{rowStart.x + offset.x, rowStart.y + rowsDrawn++};
    for (int x = 0; x < static_cast<int>(row.size()); ++x)
        if (row[x] != '.') canvas.Paint(at.x + x, at.y, palette.Key(row[x]));
    canvas.Claim({at.x, at.y, static_cast<int>(row.size()), 1});
}

Canvas Drawing::MakeLayer(const std::string& name, Command& command) {
    Variables arguments;
    // Effects are taken first, since a bare `flipx` would make `SplitAssignment` throw.
    std::vector<std::string> effects = command.TakeIf(IsEffect);
    for (const std::string& word : command.TakeRest()) {
        if (word == kNothing) continue;
        auto [variable, value] = SplitAssignment(word);
        arguments[variable] = MeansCurrent(variable, value) ? variables.at(variable) : std::move(value);
    }
    // Checked only after the words are read, so that `Finish` finds nothing left over.
    if (name == kNothing) return {};
    Canvas layer = findSprite(name, variables, arguments);
    ApplyEffects(std::move(effects), layer, palette);
    return layer;
}

void Drawing::Set(const std::string& name, const std::string& value) {
    if (MeansCurrent(name, value)) return;
    variables[name] = value;
    if (name == "ramp" || name == "eye") palette = palette.With(variables.at("ramp"), variables.at("eye"));
}
