#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/display.h"
#include "platform/render/image.h"

/// Draws the running engine's scene into memory, as a window of that size would show it. Needs no display.
class OffscreenRenderer {
public:
    explicit OffscreenRenderer(Resolution size = Display::kDefaultSize);
    ~OffscreenRenderer();

    /// The first Draw loads every picture in sight, which takes several frames' time. This does a little of that work
    /// ahead, and is false once none is left.
    bool WarmUp();
    void Draw();
    /// What was drawn last. Every pixel is opaque.
    const Image& Pixels();
    /// Draws, and writes a PNG file. Throws when it cannot.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    struct Implementation;
    std::unique_ptr<Implementation> implementation;
};
