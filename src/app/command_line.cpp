/*
 * Walks the arguments as a cursor. Next loads one option, and Text, or Int and Float through
 * Parse, then takes its value, so a value must be read before the following Next. Errors name the
 * current option, which stays set until Next replaces it.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

bool CommandLine::Next() {
    // A value still attached here was never read: after `--developer=1` the next call throws.
    if (attachedValue) throw UsageError(fmt::format("{} takes no value", option));
    if (arguments.empty()) return false;
    option = arguments.front();
    // Splits at the first equals sign, so `--data-dir=/a=b` gives the value `/a=b`.
    if (const std::size_t equals = option.find('='); equals != std::string_view::npos) {
        attachedValue = arguments.front() + equals + 1;
        option = option.substr(0, equals);
    }
    arguments = arguments.subspan(1);
    return true;
}

std::string CommandLine::Text() {
    const char* value = std::exchange(attachedValue, nullptr);
    // A separate word that starts with two dashes counts as the next option, not as a value; `-5`
    // is still taken.
    if (!value && !arguments.empty() && !std::string_view(arguments.front()).starts_with("--")) {
        value = arguments.front();
        arguments = arguments.subspan(1);
    }
    if (!value || *value == '\0') throw UsageError(fmt::format("{} needs a value", option));
    return value;
}

template <class Number>
Number CommandLine::Parse(Number least, Number most) {
    const std::string text = Text();
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be the string's terminator, so `12x` fails. The negated range test also refuses
    // NaN, for which both comparisons are false.
    if (error != std::errc() || *end != '\0' || !(value >= least && value <= most)) {
        throw UsageError(fmt::format("{} takes a number from {} to {}, not '{}'", option, least, most, text));
    }
    return value;
}

int CommandLine::Int(int least, int most) {
    return Parse(least, most);
}
float CommandLine::Float(float least, float most) {
    return Parse(least, most);
}

bool CommandLine::ReadLaunchOption(LaunchOptions& options, std::string& dataDir) {
    if (Is("--edition")) {
        const std::string name = Text();
        if (name != "desktop" && name != "touch") {
            throw UsageError(fmt::format("--edition is desktop or touch, not '{}'", name));
        }
        options.edition = name == "touch" ? Edition::Touch : Edition::Desktop;
    } else if (Is("--data-dir")) {
        dataDir = Text();
    } else if (Is("--developer")) {
        options.developer = true;
    } else {
        return false;
    }
    return true;
}

void CommandLine::RejectOption() const {
    throw UsageError(fmt::format("unknown option '{}'; try --help", option));
}
