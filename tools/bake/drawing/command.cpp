/*
 * Cuts text into words and lets the reader of a command take them kind by kind. Word, Flag,
 * Option, TakeIf and TakeRest remove what they find, and Finish throws if a word is left, so a
 * misspelt option does not pass unnoticed. A flag is a plain word too, so take flags before
 * calling Word or Remaining, or they count as arguments.
 */
#include "bake/drawing/command.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

bool IsPlain(const std::string& word) {
    // A quoted word is text even with an = in it.
    return word.starts_with('"') || word.find('=') == word.npos;
}

}  // namespace

std::vector<std::string> SplitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    int depth = 0;
    bool quoted = false;
    // Goes one past the end so that the last piece is cut without a separator. Split at spaces, a
    // [b c] "d e" gives three pieces that keep their brackets and quotes; blank pieces are
    // dropped.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size()) {
            quoted ^= text[i] == '"';
            if (!quoted) depth += (text[i] == '[') - (text[i] == ']');
            if (quoted || depth > 0 || text[i] != separator) continue;
        }
        const std::string_view piece = text.substr(start, i - start);
        if (const std::size_t first = piece.find_first_not_of(" \t\n"); first != piece.npos)
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(" \t\n") - first + 1));
        start = i + 1;
    }
    return pieces;
}

float ToNumber(std::string_view text) {
    constexpr double kLargestNumber = 1e6;
    const auto value = Evaluate(text);
    if (!value || std::abs(*value) > kLargestNumber)
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    return static_cast<float>(*value);
}

int ToInt(std::string_view text) {
    // Rounds down, so -0.5 gives -1; the limit in ToNumber keeps the result within an int.
    return static_cast<int>(std::floor(ToNumber(text)));
}

// The list must hold at least the name.
Command::Command(std::vector<std::string> all) : name(all.at(0)), words(all.begin() + 1, all.end()) {}

int Command::Remaining() const {
    return static_cast<int>(std::count_if(words.begin(), words.end(), IsPlain));
}

bool Command::NextIsNumber() const {
    const auto next = std::find_if(words.begin(), words.end(), IsPlain);
    return next != words.end() && Evaluate(*next);
}

std::string Command::Word(std::string_view meaning) {
    const auto next = std::find_if(words.begin(), words.end(), IsPlain);
    if (next == words.end()) throw std::runtime_error(fmt::format("'{}' needs {}", name, meaning));
    std::string word = std::move(*next);
    words.erase(next);
    std::erase(word, '"');
    return word;
}

bool Command::Flag(std::string_view flag) {
    return std::erase(words, flag) > 0;
}

std::string Command::Option(std::string_view key, std::string_view fallback) {
    std::string value(fallback);
    std::erase_if(words, [&](const std::string& word) {
        // The first = must follow the key directly: the key size matches size=3 but not sizes=3.
        if (!word.starts_with(key) || word.find('=') != key.size()) return false;
        value = word.substr(key.size() + 1);
        return true;
    });
    return value;
}

int Command::IntOption(std::string_view key, int fallback, int least) {
    // The fallback takes the same path, so it must reach `least` too.
    const int value = ToInt(Option(key, std::to_string(fallback)));
    if (value < least) throw std::runtime_error(fmt::format("'{}' must be at least {}", key, least));
    return value;
}

// `wanted` is asked twice about each word, so it must give the same answer both times.
std::vector<std::string> Command::TakeIf(const std::function<bool(const std::string&)>& wanted) {
    std::vector<std::string> taken;
    std::copy_if(words.begin(), words.end(), std::back_inserter(taken), wanted);
    std::erase_if(words, wanted);
    return taken;
}

std::vector<std::string> Command::TakeRest() {
    return std::exchange(words, {});
}

void Command::Finish() const {
    if (!words.empty()) throw std::runtime_error(fmt::format("'{}' does not take '{}'", name, words.front()));
}
