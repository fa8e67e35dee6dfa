#pragma once

#include <SDL_ttf.h>
#include <iconv.h>

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/render/draw_list.h"

/// Draws single characters from the system's font files.
class GlyphRasteriser {
public:
    /// A white glyph, and where its top left lies in the character's cell.
    struct Bitmap {
        Image image;
        int left = 0, top = 0;
    };
    /// A font size, and how many times over its pixels are drawn.
    struct Sizing {
        int size = 0;
        int magnification = 1;
    };

    GlyphRasteriser();
    ~GlyphRasteriser();

    /// For a cell that is `height` pixels high.
    Bitmap Rasterise(const GlyphStyle& style, int height);
    bool HasGlyph(char32_t code);

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    /// From the hand-drawn Hangul bitmaps; empty when they are not installed or lack the character.
    std::optional<Bitmap> RasteriseHangul(const GlyphStyle& style, int height);
    /// Empty when no installed typeface has the character.
    std::optional<Bitmap> RasteriseOutline(const GlyphStyle& style, int height);
    /// The rows and columns that a glyph's ink spans, counted from the top left of its picture; empty when it has none.
    struct Ink {
        int top = 0, bottom = -1, left = 0, right = -1;
        int Height() const { return bottom - top + 1; }
        int Width() const { return right - left + 1; }
    };

    /// How the Hangul of a Korean line is drawn; its digits, letters and punctuation are drawn as in other scripts.
    struct KoreanLine {
        Sizing hangul;
        /// The row of the line that the Hangul's baseline lies on.
        int baseline = 0;
    };

    /// The rows of the line that a character's ink spans where it is drawn as in the Latin scripts.
    Ink LatinInk(char32_t code, int height);
    /// The tallest crisp Hangul that leaves a gap to the next line, centred on the rows that the line's Latin letters
    /// reach. Empty if none fits.
    std::optional<KoreanLine> HangulBeside(int height);
    /// Empty when the Hangul is not drawn from its bitmaps.
    const std::optional<KoreanLine>& KoreanLineFor(int height);
    /// The rows and columns that nearly every syllable of the Hangul strike of that size keeps to.
    Ink SyllableInk(int size);
    /// The ink of a character at that size.
    Ink InkOf(int typeface, int size, char32_t code);
    static Ink InkOf(const Image& image);
    /// The character's place in the Korean national character set, or 0.
    char32_t KoreanCode(char32_t code);

    /// Null when the typeface is not installed.
    TTF_Font* Open(int typeface, int size);

    std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts;
    std::map<int, std::filesystem::path> files;
    std::map<int, std::optional<KoreanLine>> koreanLines;
    std::map<std::tuple<int, int, char32_t>, Ink> inks;
    iconv_t toKorean;
};
