/*
 * Makes SDL textures for sprite sheets and glyphs on first use and hands back the same ones
 * afterwards. A sheet gets a texture of its own, while glyphs are packed row by row into one
 * square atlas. Both go through Create and Upload, and EndFrame sweeps out sheets but not glyphs.
 */
#include "platform/sdl/texture_cache.h"

#include "platform/core/log.h"

namespace {

constexpr int kAtlasSide = 1024;
constexpr int kFramesBetweenSweeps = 1800;
/// What both the software renderer and graphics cards take without converting.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

}  // namespace

const TextureCache::Texture& TextureCache::Of(const SheetRef& sheet) {
    SheetTexture& entry = sheets[sheet.get()];
    entry.used = true;
    if (entry.sheet.expired()) {
        // The entry is complete before the load starts, so a sheet whose load throws keeps an
        // empty texture and is not read again at every draw.
        entry = {sheet, {}, true};
        const auto load = [&] {
            const Image image = sheet->ReadPixels();
            entry.texture = Create(image.width, image.height);
            Upload(image, entry.texture, {0, 0, image.width, image.height});
        };
        RunGuarded(load, [&] { return sheet->Name(); });
    }
    return entry.texture;
}

const TextureCache::Glyph& TextureCache::GlyphFor(const GlyphStyle& style, int height) {
    const int variant = ToInt(style.font) << 2 | ToInt(style.stroke) << 1 | style.bold;
    // The variant must fit in the low 8 bits, below the height. Font 1, stroke 0 and bold give 5,
    // and height 20 makes the low half 20 * 256 + 5 = 5125.
    const std::uint64_t key = std::uint64_t{style.code} << 32 | height << 8 | variant;
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    const GlyphRasteriser::Bitmap bitmap = rasteriser.Rasterise(style, height);
    const PixelRect place = ReserveInAtlas(bitmap.image.width, bitmap.image.height);
    Upload(bitmap.image, atlas, place);
    // Stored only after ReserveInAtlas, which may have cleared every earlier glyph.
    return glyphs[key] = {place, bitmap.left, bitmap.top};
}

void TextureCache::EndFrame() {
    if (++frames % kFramesBetweenSweeps != 0) return;
    // A sheet last drawn in frame 1801 is still marked at the sweep of 3600, loses its mark there
    // and goes at 5400.
    std::erase_if(sheets, [](const auto& entry) { return !entry.second.used; });
    for (auto& [sheet, entry] : sheets) entry.used = false;
}

TextureCache::Texture TextureCache::Create(int width, int height) {
    SdlHandle<SDL_Texture> handle(
        SDL_CreateTexture(&renderer, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!handle) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeNearest);
    return {std::move(handle), width, height};
}

void TextureCache::Upload(const Image& image, Texture& texture, const PixelRect& place) {
    if (image.IsEmpty()) return;
    const int pitch = image.width * static_cast<int>(sizeof(Uint32));
    std::vector<Uint32> converted(image.pixels.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitch, kTextureFormat,
                      converted.data(), pitch);
    const SDL_Rect area{place.x, place.y, place.width, place.height};
    SDL_UpdateTexture(texture.handle.get(), &area, converted.data(), pitch);
}

PixelRect TextureCache::ReserveInAtlas(int width, int height) {
    if (!atlas.handle) atlas = Create(kAtlasSide, kAtlasSide);
    // With 1000 taken, a glyph 30 wide would reach 1030, past 1024, so a new row starts below this
    // one.
    if (shelf.width + width > kAtlasSide) shelf = {0, shelf.Bottom(), 0, 0};
    if (shelf.y + height > kAtlasSide) {
        // What is queued is drawn before the texture changes, so the atlas can simply start again.
        glyphs.clear();
        shelf = {};
    }
    const PixelRect place{shelf.width, shelf.y, width, height};
    shelf.width += width;
    shelf.height = std::max(shelf.height, height);
    return place;
}
