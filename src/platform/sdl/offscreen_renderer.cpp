/*
 * Runs a ScenePainter on a software renderer whose target is a surface in memory. Draw fills that
 * surface, Pixels converts it to an Image, and SaveScreenshot does both before it writes the file.
 */
#include "platform/sdl/offscreen_renderer.h"

#include "platform/sdl/image_file.h"
#include "platform/sdl/scene_painter.h"

struct OffscreenRenderer::Implementation {
    explicit Implementation(Resolution size)
        : surface(Checked(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_XRGB8888))),
          renderer(Checked(SDL_CreateSoftwareRenderer(surface.get()))),
          painter(*renderer),
          pixels(size.width, size.height) {}

    template <class T>
    static T* Checked(T* made) {
        if (!made) throw std::runtime_error(std::string("cannot draw off screen: ") + SDL_GetError());
        return made;
    }

    // The order matters: the renderer draws into the surface and the painter uses the renderer, so
    // they are built in this order and destroyed in reverse.
    SdlHandle<SDL_Surface> surface;
    SdlHandle<SDL_Renderer> renderer;
    ScenePainter painter;
    Image pixels;
};

OffscreenRenderer::OffscreenRenderer(Resolution size) : implementation(std::make_unique<Implementation>(size)) {}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::WarmUp() {
    return implementation->painter.LoadOneTexture();
}

void OffscreenRenderer::Draw() {
    implementation->painter.Paint();
    // SDL batches its drawing; without the flush, Pixels could read a surface that is not
    // finished.
    SDL_RenderFlush(implementation->renderer.get());
}

const Image& OffscreenRenderer::Pixels() {
    const SDL_Surface& surface = *implementation->surface;
    Image& image = implementation->pixels;
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * static_cast<int>(sizeof(Pixel)));
    // The same image is reused, so the next call overwrites what this one returned.
    return image;
}

void OffscreenRenderer::SaveScreenshot(const std::filesystem::path& file) {
    Draw();
    SavePng(Pixels(), file);
}
