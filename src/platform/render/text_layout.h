#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

/// Inline markup: `^#rrggbbaa` and `^:rgba` colour what follows, `^:----` goes back to the text's own colour, and
/// `^^` is one caret.
namespace markup {
inline constexpr std::string_view kLongColor = "^#";
inline constexpr std::string_view kShortColor = "^:";
inline constexpr std::string_view kOwnColor = "^:----";
inline constexpr std::string_view kCaret = "^^";
}  // namespace markup

/// A text broken into lines on a grid of equal cells.
struct TextLayout {
    struct Options {
        bool markup = false;
        /// Cells in a line; 0 never wraps. Lines break at spaces, and inside a word only when it cannot fit.
        int wrapColumns = 0;
        /// Later characters are left out. Markup does not count.
        std::optional<int> maxChars;
    };
    struct Glyph {
        char32_t code = 0;
        int cells = 1;
        int column = 0;
        int line = 0;
        std::optional<Color> color;
    };

    /// Bytes that are not UTF-8 show as the replacement character.
    void Build(std::string_view text, const Options& options);

    /// Without the spaces.
    std::vector<Glyph> glyphs;
    std::vector<int> lineColumns;
    int columns = 0;
};
