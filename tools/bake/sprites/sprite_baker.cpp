/*
 * Turns a sheet's definitions into packed sheet data and saves it for a bake job. Sprites are
 * drawn into a `SheetBuilder` first, then clips are read, and these may add further frames to the
 * same builder. Packing has to wait until both are done. `BakeSpriteFile` does this for each sheet
 * of the job's file that is not abstract, and passes the files the library used on to the job as
 * its dependencies.
 */
#include "bake/sprites/sprite_baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "bake/bakery.h"
#include "bake/drawing/command.h"
#include "bake/sprites/sheet_builder.h"
#include "bake/sprites/sprite_library.h"
#include "platform/assets/node.h"
#include "platform/sdl/image_file.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
/// The sheet whose sprites are also the pictures of the desktop's icon theme, each named by its width and height.
constexpr std::string_view kIconSheet = "icon";
/// The game's name among the desktop's entries, icons and catalogue.
constexpr std::string_view kDesktopName = "org.quietrecall.QuietRecall";

/// Takes a number that follows a sign, as in `*4`, off the end of a frame's text.
std::optional<int> TakeSuffix(std::string& text, char sign) {
    // The number may stand in the middle, and the text behind it is kept: `walk*4+flipx` gives 4
    // and leaves `walk+flipx`. Text without the sign is left alone.
    const std::size_t at = text.rfind(sign);
    if (at == text.npos) return std::nullopt;
    const std::size_t end = std::min(text.find_first_not_of("-0123456789", at + 1), text.size());
    const int value = ToInt(text.substr(at + 1, end - at - 1));
    text.erase(at, end - at);
    return value;
}

/// `walk0..3+flipx` is `walk0+flipx` to `walk3+flipx`.
std::vector<std::string> ExpandRun(const std::string& text) {
    const std::size_t dots = text.find("..");
    // Dots at the very start have no number before them, and `dots - 1` would wrap around.
    if (dots == text.npos || dots == 0) return {text};
    // For `walk08..11+flipx` the run reaches from position 4 to 10, so `walk` goes before each
    // number and `+flipx` after it. If only digits come before the dots, the search answers `npos`
    // and adding 1 gives 0.
    const std::size_t start = text.find_last_not_of(kDigits, dots - 1) + 1;
    const std::size_t end = std::min(text.find_first_not_of(kDigits, dots + 2), text.size());
    std::vector<std::string> names = NumberRun(text.substr(start, dots - start), text.substr(dots + 2, end - dots - 2));
    for (std::string& name : names) name = text.substr(0, start) + name + text.substr(end);
    return names;
}

/// Turns the text of a sheet's clips into frames, drawing those that the sheet does not have yet.
class ClipReader {
public:
    ClipReader(SpriteLibrary& library, const SheetSource& source, SheetBuilder& builder)
        : library(library), source(source), builder(builder) {}

    ClipData Read(const Definition& definition) {
        where = {definition.script.file,
                 {{"", definition.script.lines.empty() ? 0 : definition.script.lines[0].number}}};
        try {
            return ReadWords(definition);
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            throw ContentError(
                fmt::format("{}:{}: clip '{}': {}", where.file, where.lines[0].number, definition.name, error.what()));
        }
    }

private:
    ClipData ReadWords(const Definition& definition) {
        Variables variables = definition.frame;
        // `insert` leaves existing names alone, so the clip's own run variables win over the
        // sheet's.
        variables.insert(source.variables.begin(), source.variables.end());
        std::string text;
        // Lines are joined by spaces, so a clip may spread over several lines.
        for (const Script::Line& line : definition.script.lines) text += " " + Substitute(line.text, variables);

        ClipData clip{definition.name, {}};
        bool returns = false;
        for (const std::string& word : SplitOutsideQuotes(text, ' ')) {
            if (word == "once")
                clip.loops = false;
            else if (word == "pingpong")
                returns = true;
            else if (word.starts_with("fps="))
                clip.fps = ToNumber(word.substr(4));
            else if (word.starts_with("loop="))
                clip.loopStart = ToInt(word.substr(5));
            else if (word != "loop")
                AddFrames(word, clip);
        }
        // Counted before the way back is added, so `loop=` has to name a frame as written.
        const int count = static_cast<int>(clip.frames.size());
        if (count == 0) throw std::runtime_error("it has no frames");
        if (clip.fps <= 0) throw std::runtime_error("'fps' must be above 0");
        if (clip.loopStart < 0 || clip.loopStart >= count) throw std::runtime_error("'loop' is not one of its frames");
        if (returns)
            for (int i = count - 2; i >= (clip.loops ? 1 : 0); --i) clip.frames.push_back({clip.frames[i].frame, {}});
        return clip;
    }

    void AddFrames(std::string word, ClipData& clip) {
        std::optional<int> event = TakeSuffix(word, '!');
        const int hold = TakeSuffix(word, '*').value_or(1);
        // `exchange` empties the event after its first use, so `walk0..1*2!7` gives walk0 with
        // event 7, then walk0, walk1 and walk1 without one.
        for (const std::string& name : ExpandRun(word))
            for (int i = 0; i < hold; ++i) clip.frames.push_back({FrameFor(name), std::exchange(event, {})});
    }

    int FrameFor(const std::string& name) {
        // Finds the sheet's own sprites as well as frames that earlier clips have drawn, so each
        // name is drawn once.
        if (const int known = builder.Find(name); known >= 0) return known;
        where.lines[0].text = "from " + name;
        std::replace(where.lines[0].text.begin(), where.lines[0].text.end(), '+', ' ');
        Canvas canvas;
        library.Run(where, canvas, source.variables, &source);
        // `Run` does not fall back on the sheet's origin as `SpriteLibrary::Draw` does, so it is
        // done here.
        if (!canvas.origin) canvas.origin = source.origin;
        return builder.Add(name, canvas);
    }

    SpriteLibrary& library;
    const SheetSource& source;
    SheetBuilder& builder;
    // Shared by `Read` and `FrameFor`; its line number belongs to the clip being read.
    Script where;
};

void SaveIcons(const SheetData& sheet, BakeJob& job) {
    for (const FrameData& frame : sheet.frames) {
        const PixelRect& area = frame.source;
        // The frame's size includes paint that spills over its box, so a picture named `48` fails
        // if a single pixel makes it 49 wide.
        if (frame.name != std::to_string(area.width) || area.height != area.width)
            throw std::runtime_error(
                fmt::format("the icon '{}' is {}x{} pixels: name each by its side, and keep "
                            "it inside its square",
                            frame.name, area.width, area.height));
        Image icon(area.width, area.height);
        ForEachPixel({0, 0, area.width, area.height},
                     [&](int x, int y) { icon.At(x, y) = sheet.image.At(area.x + x, area.y + y); });
        SavePng(icon, job.Output(fmt::format("icons/hicolor/{0}x{0}/apps/{1}.png", area.width, kDesktopName)));
    }
}

}  // namespace

SheetData BakeSheet(SpriteLibrary& library, const SheetSource& source) {
    SheetBuilder builder;
    for (const Definition& sprite : source.sprites)
        if (!sprite.name.starts_with('_') && !sprite.needsArguments)
            builder.Add(sprite.name, library.Draw(source, sprite));

    std::vector<ClipData> clips;
    ClipReader reader(library, source, builder);
    for (const Definition& clip : source.clips) clips.push_back(reader.Read(clip));

    SheetData sheet = builder.Pack();
    sheet.firstId = source.firstId;
    // The name becomes an index into the clips. Without one, the sheet keeps the value it was made
    // with.
    if (!source.defaultClip.empty()) {
        const auto found =
            std::find_if(clips.begin(), clips.end(), [&](auto& clip) { return clip.name == source.defaultClip; });
        if (found == clips.end())
            throw std::runtime_error(fmt::format("the default clip '{}' is unknown", source.defaultClip));
        sheet.defaultClip = static_cast<int>(found - clips.begin());
    }
    sheet.clips = std::move(clips);
    return sheet;
}

void BakeSpriteFile(SpriteLibrary& library, BakeJob& job) {
    // Throws away what earlier work has noted, so the job depends on just the files used from here
    // on.
    library.TakeFilesUsed();
    for (const SheetSource* source : library.SheetsOf(job.Source())) {
        const SheetData sheet = BakeSheet(library, *source);
        sheet.Save(job.Output(SheetData::PathOf(source->name)));
        if (source->name == kIconSheet) SaveIcons(sheet, job);
    }
    for (const auto& file : library.TakeFilesUsed()) job.DependOn(file);
}
