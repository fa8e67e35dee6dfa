#pragma once

#include "platform/render/scene_composer.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/texture_cache.h"

/// Paints the running engine's scene with an SDL renderer, letterboxed to its output.
class ScenePainter {
public:
    explicit ScenePainter(SDL_Renderer& renderer) : renderer(renderer), textures(renderer) {}

    void Paint();
    /// Loads one of the textures that Paint would have to. False when none is left.
    bool LoadOneTexture();

private:
    /// Bottom left, bottom right, top right and top left, in pixels.
    using Corners = std::array<Vec2, 4>;

    void Clip(const Rect& screenArea);
    void PaintQuad(const DrawList::Quad& quad);
    void PaintGlyph(const GlyphStyle& style, const Corners& cell, SDL_Color color);
    void Copy(const TextureCache::Texture& texture, const PixelRect& source, const Corners& corners, SDL_Color color);
    void CopyTurned(const TextureCache::Texture& texture, const SDL_Rect& source, const Corners& corners,
                    SDL_Color color);
    void Fill(const Corners& corners, SDL_Color color);
    /// `low` and `high` are shares of the texture.
    void PaintTriangles(SDL_Texture* texture, Vec2 low, Vec2 high, const Corners& corners, SDL_Color color);

    SDL_Renderer& renderer;
    TextureCache textures;
    SceneComposer composer;
    Letterbox letterbox{kViewWidth, kViewHeight};
};
