#pragma once

#include <cstdint>
#include <vector>

/// One pixel, in the byte order that textures use. Alpha is not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels: x runs right and y down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(int px, int py) const { return px >= x && py >= y && px < Right() && py < Bottom(); }
    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, top row first.
struct Image {
    Image() = default;
    Image(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool IsEmpty() const { return pixels.empty(); }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
