/*
 * Turns the text of a script into a list of commands and later runs them in order against a
 * driver. Parsing takes each line apart with Words and checks it at once, so a mistake in the last
 * line is reported before the first frame. What a command needs is stored in its closure, and it
 * returns an empty string for success or a description of what went wrong.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <charconv>
#include <deque>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "drive/bots/bot.h"
#include "drive/driver.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"

/// One line's words, taken from the front.
class Script::Words {
public:
    Words(const std::string& line, std::string where) : where(std::move(where)) {
        // Without a '#', find returns npos and substr keeps the whole line. A line with nothing
        // but a comment ends up without words.
        std::istringstream stream(line.substr(0, line.find('#')));
        for (std::string word; stream >> word;) words.push_back(word);
    }

    bool Empty() const { return words.empty(); }
    [[noreturn]] void Fail(std::string_view problem) const { throw UsageError(fmt::format("{}: {}", where, problem)); }

    std::string Text() {
        if (words.empty()) Fail("the line ends too soon");
        std::string word = std::move(words.front());
        words.pop_front();
        return word;
    }

    template <class T>
    T Number() {
        const std::string word = Text();
        const std::optional<T> value = ToNumber<T>(word);
        if (!value) Fail(fmt::format("'{}' is not a number", word));
        return *value;
    }

    Vec2 Point() {
        const auto x = Number<float>();
        return {x, Number<float>()};
    }

    /// A name that may hold spaces, such as "Left Shift" or "Keypad 1", and the frame count that may follow it.
    template <class Lookup>
    auto NameAndFrames(const Lookup& lookup) {
        // Starts with one word and adds the next for as long as the longer name is known. In
        // "Keypad 1 5" two words are left after "Keypad", so the 1 joins the name; the 5 is then
        // the last word and becomes the frame count.
        std::string name = Text();
        // A last word that is a number is the count of frames, even where it would also make a name ("F 3" is F).
        const auto lastIsFrames = [&] { return words.size() == 1 && ToNumber<int>(words.front()); };
        while (!words.empty() && !lastIsFrames() && lookup(name + " " + words.front())) name += " " + Text();
        const auto found = lookup(name);
        if (!found) Fail(fmt::format("there is no key or control '{}'", name));
        // Without a count the key or control is held for one frame.
        return std::pair(*found, words.empty() ? 1 : Number<int>());
    }

    const std::string where;

private:
    template <class T>
    static std::optional<T> ToNumber(const std::string& word) {
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up: "12x" stops at the x and gives nothing, as does a number
        // too large for T. Reading *end is allowed at the end of the word, because a std::string
        // is closed by a null character.
        return error == std::errc() && *end == '\0' ? std::optional(value) : std::nullopt;
    }

    std::deque<std::string> words;
};

namespace {

void Wait(Driver& driver, int frames) {
    // A count of zero or less steps no frame, and the wait is cut short when the driver stops.
    while (frames-- > 0 && driver.Step()) {
    }
}

/// Each event is followed by its frames.
auto Events(std::vector<std::pair<InputEvent, int>> events) {
    // The closure owns the events, because it runs long after the line was parsed.
    return [events = std::move(events)](Driver& driver) {
        for (const auto& [event, frames] : events) {
            Input::Push(event);
            Wait(driver, frames);
        }
        return std::string();
    };
}

std::optional<TouchPhase> TouchPhaseFromWord(std::string_view word) {
    if (word == "down") return TouchPhase::Began;
    if (word == "move") return TouchPhase::Moved;
    if (word == "up") return TouchPhase::Ended;
    return std::nullopt;
}

}  // namespace

Script::Script(std::string_view text, std::string_view fileName) {
    std::istringstream stream{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Blank and comment lines are counted too, so the number matches the one an editor shows.
        Words words(line, fmt::format("{}:{}", fileName, ++number));
        if (words.Empty()) continue;
        lines.push_back({words.where, Parse(words)});
        // Parse takes just the words its command uses, so a word still left here is a mistake.
        if (!words.Empty()) words.Fail(fmt::format("'{}' is one word too many", words.Text()));
    }
}

Script Script::FromFile(const std::string& path) {
    std::ifstream file(path);
    // On some platforms a directory opens like a file and only fails when read, hence the second
    // test.
    if (!file || std::filesystem::is_directory(path)) throw UsageError(fmt::format("cannot read the script {}", path));
    std::ostringstream text;
    text << file.rdbuf();
    return {text.str(), path};
}

Script::Command Script::Parse(Words& words) {
    // Words are read while parsing, in the captures or before them. The closures must not refer to
    // words itself, which is gone once its line is done.
    const std::string verb = words.Text();
    if (verb == "wait") {
        return [frames = words.Number<int>()](Driver& driver) {
            Wait(driver, frames);
            return std::string();
        };
    }
    if (verb == "key") {
        const auto [key, frames] = words.NameAndFrames(KeyFromName);
        // As a keyboard in the window does: return also ends the line being typed.
        if (!TextOf(key).empty()) {
            // Zero frames after the press put the text into the same frame; the key then stays
            // down for the given count.
            return Events(
                {{KeyEvent{key, true}, 0}, {TextEvent{std::string(TextOf(key))}, frames}, {KeyEvent{key, false}, 1}});
        }
        // The release gets a frame of its own, so that pressing the same key on the next line is a
        // new press.
        return Events({{KeyEvent{key, true}, frames}, {KeyEvent{key, false}, 1}});
    }
    if (verb == "pad") {
        const auto [control, frames] = words.NameAndFrames(PadControlFromName);
        return Events({{PadEvent{control, 1}, frames}, {PadEvent{control, 0}, 1}});
    }
    if (verb == "click") {
        // The pointer moves one frame ahead of the button, and the whole click takes three frames.
        return Events({{MouseMoveEvent{words.Point()}, 1},
                       {MouseButtonEvent{MouseButton::Left, true}, 1},
                       {MouseButtonEvent{MouseButton::Left, false}, 1}});
    }
    if (verb == "touch") {
        const int finger = words.Number<int>();
        const std::optional<TouchPhase> phase = TouchPhaseFromWord(words.Text());
        if (!phase) words.Fail("a touch is down, move or up");
        const Vec2 point = words.Point();
        // Zero frames lets the next finger's line land in the same frame, as a pan's two fingers do.
        const int frames = words.Empty() ? 1 : words.Number<int>();
        // Wait would quietly treat a negative count as zero.
        if (frames < 0) words.Fail("a touch cannot last fewer than 0 frames");
        return Events({{TouchEvent{finger, *phase, point}, frames}});
    }
    if (verb == "focus") {
        const std::string change = words.Text();
        if (change != "lost" && change != "gained") words.Fail("the focus is lost or gained");
        // As the window tells of it: between two frames, to every component.
        return [gained = change == "gained"](Driver&) {
            // Steps no frame itself; the next command that steps is the first to play with the
            // changed focus.
            Engine::Current().SetFocused(gained);
            return std::string();
        };
    }
    if (verb == "bot") {
        const std::string name = words.Text();
        if (!EnumFromName<BotKind>(name)) words.Fail(fmt::format("there is no bot '{}'", name));
        return [kind = *EnumFromName<BotKind>(name)](Driver& driver) {
            // A new bot is made for each run of the command and lives until Play returns. Play's
            // result is not looked at, so running out of frames here is not a failure of this
            // line.
            driver.Play(*Bot::Make(kind));
            return std::string();
        };
    }
    if (verb == "shot") {
        return [file = words.Text()](Driver& driver) {
            driver.SaveScreenshot(file);
            return std::string();
        };
    }
    // From here on the two checks share their code and differ in waits alone.
    if (verb != "until" && verb != "expect") words.Fail(fmt::format("unknown command '{}'", verb));
    const std::string field = words.Text();
    // Checking the name now means that the lookups in the closure find a field, so
    // *Report::Field(field) has a value.
    if (std::ranges::count(Report::FieldNames(), field) == 0) words.Fail(fmt::format("there is no field '{}'", field));
    return [field, wanted = words.Text(), waits = verb == "until"](Driver& driver) {
        // Compares text, so "01" does not match 1. An until that already holds steps no frame;
        // otherwise it steps until the value fits and fails when the driver stops. An expect fails
        // at the first mismatch.
        while (Report::Field(field) != wanted) {
            if (!waits || !driver.Step()) return fmt::format("{} is {}, not {}", field, *Report::Field(field), wanted);
        }
        return std::string();
    };
}

std::string Script::Run(Driver& driver) const {
    for (const Line& line : lines) {
        if (const std::string failure = line.command(driver); !failure.empty()) return line.where + ": " + failure;
    }
    return {};
}
