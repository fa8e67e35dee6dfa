/*
 * Makes scrolling items for the LED display out of a bitmap or a text, and recoloured copies of
 * finished items. A text first becomes one wide bitmap, glyph by glyph, and BuildMarqueeFrames
 * then slides that past the seven columns of the display. The frames are all made in advance, so
 * playing an item takes no more than its frames and its interval.
 */
#include "presentation/led/led_animation.h"

#include "platform/core/unicode.h"
#include "presentation/led/led_font.h"
#include "presentation/led/led_palette.h"

LedAnimation::LedAnimation(LedBitmap bitmap, int interval)
    : interval(interval), isMarquee(true), bitmap(std::move(bitmap)) {
    // Not in the initializer list: frames is declared before bitmap and would be built from a
    // member that does not exist yet.
    frames = BuildMarqueeFrames();
}

LedAnimation::LedAnimation(const std::string& text, int interval)
    : interval(interval), name(text), isMarquee(true), isText(true), text(text) {
    bitmap = TextToBitmap();
    frames = BuildMarqueeFrames();
}

LedAnimation LedAnimation::Recolored(int colourSet) const {
    LedFrames recolored;
    for (const LedBitmap& frame : frames) recolored.push_back(LedPalette::Recolor(frame, colourSet));
    return {std::move(recolored), interval};
}

LedFrames LedAnimation::BuildMarqueeFrames() const {
    constexpr int kLast = LedBitmap::kSize - 1;
    // Column c enters at the right edge in frame c and reaches the left edge six frames later, so
    // a width of 3 needs 3 + 6 = 9 frames.
    LedFrames scrolled(bitmap.Width() + kLast, LedBitmap::Filled(LedBitmap::kUnlit));
    for (int column = 0; column < bitmap.Width(); ++column) {
        for (int moved = 0; moved <= kLast; ++moved)
            scrolled[column + moved].columns[kLast - moved] = bitmap.columns[column];
    }
    return scrolled;
}

LedBitmap LedAnimation::TextToBitmap() const {
    const auto glyphs = LedFont::CreateGlyphMap();
    LedBitmap set;
    for (const char32_t character : unicode::Decode(unicode::ToUpper(text))) {
        set = JoinBitmaps(std::move(set), *glyphs.at(glyphs.contains(character) ? character : U'_'));
        // The space glyph is one dark column, so "AB" takes 5 + 1 + 5 + 1 = 12 columns.
        set = JoinBitmaps(std::move(set), *glyphs.at(U' '));
    }
    return set;
}

LedBitmap LedAnimation::JoinBitmaps(LedBitmap left, const LedBitmap& right) {
    left.columns.insert(left.columns.end(), right.columns.begin(), right.columns.end());
    return left;
}
