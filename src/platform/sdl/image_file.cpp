/*
 * Moves pictures between the program's Image and encoded files by way of short-lived SDL surfaces,
 * whose RGBA byte order lets pixels be shared or copied unchanged.
 */
#include "platform/sdl/image_file.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "platform/sdl/handles.h"

void SavePng(const Image& image, const std::filesystem::path& file) {
    // The surface borrows the image's pixels without copying them, and saving only reads them,
    // hence the const_cast.
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()),
                                                                            image.width, image.height, 32,
                                                                            image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

std::optional<Image> DecodeImage(std::string_view bytes) {
    // The final 1 makes SDL_image close the stream, whether or not it can decode the bytes.
    const SdlHandle<SDL_Surface> decoded(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!decoded) return std::nullopt;
    const SdlHandle<SDL_Surface> surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
    Image image(surface->w, surface->h);
    // Copied row by row, because a surface's pitch may be larger than its width in bytes.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    image.width * sizeof(Pixel));
    return image;
}
