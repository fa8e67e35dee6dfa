#pragma once

#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/sdl/glyph_rasteriser.h"
#include "platform/sdl/handles.h"

/// One renderer's textures: a texture for each sheet in use, and an atlas of the glyphs drawn so far.
class TextureCache {
public:
    struct Texture {
        SdlHandle<SDL_Texture> handle;
        int width = 0, height = 0;
    };
    struct Glyph {
        /// In the atlas.
        PixelRect source;
        int left = 0, top = 0;
    };

    explicit TextureCache(SDL_Renderer& renderer) : renderer(renderer) {}

    const Texture& Of(const SheetRef& sheet);
    bool Has(const SheetRef& sheet) const { return sheets.contains(sheet.get()); }
    /// Holds until the next call.
    const Glyph& GlyphFor(const GlyphStyle& style, int height);
    const Texture& GlyphAtlas() const { return atlas; }
    /// Now and then frees the textures of sheets that have not been drawn for a while.
    void EndFrame();

private:
    struct SheetTexture {
        /// Tells a new sheet from an old one that had the same address.
        std::weak_ptr<const SpriteSheet> sheet;
        Texture texture;
        bool used = false;
    };

    Texture Create(int width, int height);
    void Upload(const Image& image, Texture& texture, const PixelRect& place);
    PixelRect ReserveInAtlas(int width, int height);

    SDL_Renderer& renderer;
    std::unordered_map<const SpriteSheet*, SheetTexture> sheets;
    int frames = 0;

    GlyphRasteriser rasteriser;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    Texture atlas;
    /// The row being filled; its width is what is taken.
    PixelRect shelf;
};
