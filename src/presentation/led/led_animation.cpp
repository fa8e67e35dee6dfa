#include "presentation/led/led_animation.h"

#include "platform/core/unicode.h"
#include "presentation/led/led_font.h"
#include "presentation/led/led_palette.h"

LedAnimation::LedAnimation(LedBitmap bitmap, int interval)
    : Interval(interval), IsMarquee(true), Bitmap(std::move(bitmap)) {
    Frames = BuildMarqueeFrames();
}

LedAnimation::LedAnimation(const std::string& text, int interval)
    : Interval(interval), Name(text), IsMarquee(true), IsText(true), Text(text) {
    Bitmap = TextToBitmap();
    Frames = BuildMarqueeFrames();
}

LedAnimation LedAnimation::Recolored(int colourSet) const {
    LedFrames frames;
    for (const LedBitmap& frame : Frames) frames.push_back(LedPalette::Recolor(frame, colourSet));
    return {std::move(frames), Interval};
}

LedFrames LedAnimation::BuildMarqueeFrames() const {
    constexpr int kLast = LedBitmap::kSize - 1;
    LedFrames frames(Bitmap.Width() + kLast, LedBitmap::Filled(LedBitmap::kUnlit));
    for (int column = 0; column < Bitmap.Width(); ++column) {
        for (int moved = 0; moved <= kLast; ++moved)
            frames[column + moved].columns[kLast - moved] = Bitmap.columns[column];
    }
    return frames;
}

LedBitmap LedAnimation::TextToBitmap() const {
    const auto glyphs = LedFont::CreateGlyphMap();
    LedBitmap bitmap;
    for (const char32_t character : unicode::Decode(unicode::ToUpper(Text))) {
        bitmap = JoinBitmaps(std::move(bitmap), *glyphs.at(glyphs.contains(character) ? character : U'_'));
        bitmap = JoinBitmaps(std::move(bitmap), *glyphs.at(U' '));
    }
    return bitmap;
}

LedBitmap LedAnimation::JoinBitmaps(LedBitmap left, const LedBitmap& right) {
    left.columns.insert(left.columns.end(), right.columns.begin(), right.columns.end());
    return left;
}
