#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/drawing/variables.h"

/// Splits at a separator, except inside quotes or square brackets. Pieces are trimmed and empty ones dropped.
std::vector<std::string> SplitOutsideQuotes(std::string_view text, char separator);

/// Throws when the text is not a sum.
float ToNumber(std::string_view text);
int ToInt(std::string_view text);

/// One line of a drawing, read from left to right: its name, its plain words, and its NAME=VALUE options.
/// Reading something that is missing throws, and so does `Finish` when something was never read.
class Command {
public:
    explicit Command(std::vector<std::string> words);

    const std::string& Name() const { return name; }
    /// How many plain words are left.
    int Remaining() const;
    bool NextIsNumber() const;
    std::string Word(std::string_view meaning);
    int Int(std::string_view meaning) { return ToInt(Word(meaning)); }
    float Number(std::string_view meaning) { return ToNumber(Word(meaning)); }

    bool Flag(std::string_view flag);
    std::string Option(std::string_view key, std::string_view fallback);
    int IntOption(std::string_view key, int fallback, int least = -kLargest);
    /// The words that pass a test, in order.
    std::vector<std::string> TakeIf(const std::function<bool(const std::string&)>& wanted);
    /// Everything not read so far, in order.
    std::vector<std::string> TakeRest();
    void Finish() const;

private:
    static constexpr int kLargest = 1 << 30;

    std::string name;
    std::vector<std::string> words;
};
