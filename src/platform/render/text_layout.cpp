/*
 * Lays UTF-8 text out on a grid of cells, decoding, colouring and wrapping it in a single pass.
 * Build takes characters off the front of a shrinking view, after any colour mark there, and sets
 * each visible one at the current column. For wrapping it remembers the first glyph of the current
 * word, so that glyphs already set can move down a line once the word grows too long.
 */
#include "platform/render/text_layout.h"

#include <utf8proc.h>

#include <charconv>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Needs at least one byte. A byte that does not decode is dropped alone, so the loop in Build
// always moves on and decoding resumes at the next byte.
char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t code = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? static_cast<char32_t>(code) : kReplacement;
}

/// Takes a mark that is followed by four channels of `digits` hexadecimal digits each.
bool TakeColor(std::string_view& text, std::string_view mark, std::size_t digits, std::optional<Color>& color) {
    const std::size_t length = mark.size() + 4 * digits;
    if (!text.starts_with(mark) || text.size() < length) return false;
    std::uint32_t value = 0;
    // All the digits must parse; otherwise text and color stay as they were and the mark is laid
    // out as ordinary characters.
    if (std::from_chars(text.data() + mark.size(), text.data() + length, value, 16).ptr != text.data() + length)
        return false;
    // With two digits this is 255, so `^#ff8000ff` has a green of 128/255; with one it is 15, and
    // `^:f80f` has a green of 8/15.
    const std::uint32_t full = (1U << 4 * digits) - 1;
    const auto channel = [&](std::size_t fromEnd) {
        return static_cast<float>(value >> 4 * digits * fromEnd & full) / full;
    };
    color = Color{channel(3), channel(2), channel(1), channel(0)};
    text.remove_prefix(length);
    return true;
}

bool TakeMarkup(std::string_view& text, std::optional<Color>& color) {
    if (text.starts_with(markup::kOwnColor)) {
        text.remove_prefix(markup::kOwnColor.size());
        color.reset();
        return true;
    }
    return TakeColor(text, markup::kLongColor, 2, color) || TakeColor(text, markup::kShortColor, 1, color);
}

}  // namespace

void TextLayout::Build(std::string_view text, const Options& options) {
    glyphs.clear();
    lineColumns.assign(1, 0);
    std::optional<Color> color;
    int column = 0;
    // The first glyph of the word being set, and where the line would end without that word.
    std::size_t wordStart = 0;
    int endBeforeWord = 0;

    for (int shown = 0; !text.empty() && shown < options.maxChars.value_or(shown + 1);) {
        if (options.markup && TakeMarkup(text, color)) continue;
        // The second caret goes straight to TakeCharacter and is not tested as the start of a
        // mark, so `^^:f80f` shows as `^:f80f`.
        if (options.markup && text.starts_with(markup::kCaret)) text.remove_prefix(1);
        const char32_t code = TakeCharacter(text);
        ++shown;
        if (code == '\n' || code == ' ' || code == '\t') {
            if (code == '\n') lineColumns.push_back(0);
            column = code == '\n' ? 0 : column + 1;
            if (wordStart < glyphs.size() || code == '\n') endBeforeWord = lineColumns.back();
            // Without wrapping, spaces at the end of a line count in its width; with wrapping only
            // glyphs do.
            if (options.wrapColumns == 0) lineColumns.back() = column;
            wordStart = glyphs.size();
            continue;
        }
        const int cells = utf8proc_charwidth(static_cast<utf8proc_int32_t>(code));
        // A character of no width, such as a combining mark, gets no glyph but has already counted
        // towards maxChars.
        if (cells == 0) continue;

        if (options.wrapColumns > 0 && column > 0 && column + cells > options.wrapColumns) {
            // With 5 columns, "ab cde" overflows at e: the first line is cut back to 2, c and d
            // move from columns 3 and 4 to 0 and 1, and e lands on 2. With no earlier word on the
            // line, the word itself is split here.
            if (endBeforeWord > 0)
                lineColumns.back() = endBeforeWord;
            else
                wordStart = glyphs.size();
            const int shift = wordStart < glyphs.size() ? glyphs[wordStart].column : column;
            for (std::size_t i = wordStart; i < glyphs.size(); ++i) {
                glyphs[i].column -= shift;
                ++glyphs[i].line;
            }
            column -= shift;
            endBeforeWord = 0;
            lineColumns.push_back(0);
        }
        glyphs.push_back({code, cells, column, static_cast<int>(lineColumns.size()) - 1, color});
        column += cells;
        lineColumns.back() = column;
    }
    columns = *std::max_element(lineColumns.begin(), lineColumns.end());
}
