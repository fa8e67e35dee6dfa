/*
 * Turns the draw list into plain SDL copies and fills once, then times only the drawing of them,
 * repeated for each frame into a memory surface by SDL's software renderer.
 */
#include "platform/sdl/bare_copy_loop.h"

#include <chrono>

#include "platform/sdl/texture_cache.h"

double TimeBareCopyLoop(const DrawList& list, Resolution size, int frames) {
    const SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_XRGB8888));
    // Declared after the surface it draws into, so that it is destroyed first.
    const SdlHandle<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    TextureCache textures(*renderer);

    struct Copy {
        SDL_Texture* texture;
        SDL_Rect from;
        SDL_Rect to;
    };
    std::vector<Copy> copies;
    const float scale = static_cast<float>(size.width) / kViewWidth;
    for (const DrawList::Quad& quad : list.Quads()) {
        if (quad.glyph.code != 0) continue;
        const Rect place = Rect::Between(quad.corners[0] * scale, quad.corners[2] * scale);
        // SDL counts rows downwards, so y is turned over: at height 720, a box from 100 to 150
        // starts at row 570.
        copies.push_back({quad.sheet ? textures.Of(*quad.sheet).handle.get() : nullptr,
                          {quad.source.x, quad.source.y, quad.source.width, quad.source.height},
                          {RoundToInt(place.x), size.height - RoundToInt(place.Max().y), RoundToInt(place.width),
                           RoundToInt(place.height)}});
    }

    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        SDL_RenderClear(renderer.get());
        for (const Copy& copy : copies) {
            if (copy.texture) {
                SDL_RenderCopy(renderer.get(), copy.texture, &copy.from, &copy.to);
            } else {
                SDL_RenderFillRect(renderer.get(), &copy.to);
            }
        }
        // SDL may batch its commands; without the flush, drawing could fall outside the measured
        // time.
        SDL_RenderFlush(renderer.get());
    }
    // `frames` must be above zero; 600 ms over 300 frames gives 2.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}
