#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>

#include "platform/render/draw_list.h"

/// Draws single characters from the system's font files.
class GlyphRasteriser {
public:
    /// A white glyph, and where its top left lies in the character's cell.
    struct Bitmap {
        Image image;
        int left = 0, top = 0;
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

    /// Null when the typeface is not installed.
    TTF_Font* Open(int typeface, int size);

    std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts;
    std::map<int, std::filesystem::path> files;
};
