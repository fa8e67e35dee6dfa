/*
 * Paints the composed draw list with an SDL renderer. Paint fits the view into the output, fills
 * the background, then draws the quads in list order, each as a glyph, a plain fill or a piece of
 * a sheet. Corners run bottom left, bottom right, top right, top left as the picture sees itself,
 * so their positions also tell whether it is turned or mirrored. Upright shapes become whole-pixel
 * rectangles; others are rotated or split into triangles.
 */
#include "platform/sdl/scene_painter.h"

#include <cmath>

namespace {

/// Larger text is drawn at this height in pixels and stretched.
constexpr int kTallestGlyph = 256;
// Text that comes out lower than this is not drawn.
constexpr int kShortestGlyph = 3;
/// The cosine between a picture's sides above which it is no longer a rectangle.
constexpr float kLeastSkew = 0.01F;
/// Angles are rounded to this fraction of a degree, so that quarter turns are exact.
constexpr double kAngleSteps = 100;

SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Halves always go the same way, so that a picture keeps its size wherever it stands.
int Snap(float pixels) {
    // The extra 0.001 also lifts halves that float error left a little short: 2.4995 becomes 3,
    // just as 2.5 does.
    return FloorToInt(pixels + 0.501F);
}

// Tells only whether the sides follow the axes, within a twentieth of a pixel. Mirrored pictures
// pass too.
bool IsUpright(const std::array<Vec2, 4>& corners) {
    const auto same = [](float a, float b) { return std::abs(a - b) < 0.05F; };
    return same(corners[0].y, corners[1].y) && same(corners[2].y, corners[3].y) && same(corners[0].x, corners[3].x) &&
           same(corners[1].x, corners[2].x);
}

// Snaps the edges and not the size, so that neighbours with a common edge neither overlap nor
// leave a gap: 10.2 to 20.6 becomes 10 to 21, 11 wide.
SDL_Rect Between(Vec2 a, Vec2 b) {
    const int left = Snap(std::min(a.x, b.x)), top = Snap(std::min(a.y, b.y));
    return {left, top, Snap(std::max(a.x, b.x)) - left, Snap(std::max(a.y, b.y)) - top};
}

}  // namespace

void ScenePainter::Paint() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    letterbox = Letterbox(width, height);
    const DrawList& list = composer.Compose();

    SDL_RenderSetClipRect(&renderer, nullptr);
    // Black bars are needed only where the view does not cover the whole output.
    if (letterbox.area != PixelRect{0, 0, width, height}) {
        SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&renderer);
    }
    Clip(kWholeView);
    // Covers the whole output and leaves it to the clip to spare the bars. Full alpha makes it
    // replace the last frame instead of blending with it.
    Fill({Vec2(0, height), Vec2(width, height), Vec2(width, 0), Vec2(0, 0)}, ToBytes(list.Background().WithAlpha(1)));

    // Stands for the whole view, which is the clip already set above.
    int clipArea = -1;
    for (const DrawList::Quad& quad : list.Quads()) {
        // Skipped before `clipArea` changes, so that it still names the clip in force.
        if (quad.clipArea >= 0) {
            const Rect& area = list.ClipAreas()[quad.clipArea];
            // SDL takes an empty clip rectangle for none at all.
            if (std::min(area.width, area.height) * letterbox.scale < 1) continue;
        }
        // The exchange stores the new area and yields the old one, so SDL's clip is set only when
        // it changes from one painted quad to the next.
        if (std::exchange(clipArea, quad.clipArea) != quad.clipArea)
            Clip(clipArea < 0 ? kWholeView : list.ClipAreas()[clipArea]);
        PaintQuad(quad);
    }
    textures.EndFrame();
}

// Loads the first sheet in the list that is not cached yet and stops, so the cost of one call
// stays small.
bool ScenePainter::LoadOneTexture() {
    for (const DrawList::Quad& quad : composer.Compose().Quads()) {
        if (!quad.sheet || textures.Has(*quad.sheet)) continue;
        textures.Of(*quad.sheet);
        return true;
    }
    return false;
}

void ScenePainter::Clip(const Rect& screenArea) {
    const SDL_Rect pixels = Between(letterbox.ToPixels(screenArea.Min()), letterbox.ToPixels(screenArea.Max()));
    SDL_RenderSetClipRect(&renderer, &pixels);
}

void ScenePainter::PaintQuad(const DrawList::Quad& quad) {
    Corners corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = letterbox.ToPixels(quad.corners[i]);
    const SDL_Color color = ToBytes(quad.color);
    // A character code takes precedence over a sheet. A sheet whose texture has no handle is left
    // out.
    if (quad.glyph.code != 0) {
        PaintGlyph(quad.glyph, corners, color);
    } else if (!quad.sheet) {
        Fill(corners, color);
    } else if (const TextureCache::Texture& texture = textures.Of(*quad.sheet); texture.handle) {
        Copy(texture, quad.source, corners, color);
    }
}

void ScenePainter::PaintGlyph(const GlyphStyle& style, const Corners& cell, SDL_Color color) {
    Vec2 corner = cell[3], right = cell[2] - cell[3], down = cell[0] - cell[3];
    const float exactHeight = glm::length(down);
    const int height = std::min(Snap(exactHeight), kTallestGlyph);
    if (height < kShortestGlyph) return;
    const TextureCache::Glyph& glyph = textures.GlyphFor(style, height);
    if (glyph.source.IsEmpty()) return;

    // From here on, `right` and `down` span one of the glyph's pixels: exactly one of the surface's, where possible.
    const float stretch = height < kTallestGlyph ? 1 : exactHeight / height;
    // A cell is taken to be half as wide as it is high. One cell 10 wide and 20 high gives steps
    // of 1 pixel; at 15 wide, `right` becomes 1.5 and widens the glyph. A text height of 512 is
    // drawn from a 256-pixel glyph with a stretch of 2.
    right *= stretch * 2 / (style.cells * exactHeight);
    down *= stretch / exactHeight;
    // Snapping the corner before adding the offsets puts the glyph's pixels exactly on the
    // surface's when the steps are 1.
    corner = Vec2(Snap(corner.x), Snap(corner.y)) + right * static_cast<float>(glyph.left) +
             down * static_cast<float>(glyph.top);
    right *= glyph.source.width;
    down *= glyph.source.height;
    Copy(textures.GlyphAtlas(), glyph.source, {corner + down, corner + down + right, corner + right, corner}, color);
}

void ScenePainter::Copy(const TextureCache::Texture& texture, const PixelRect& source, const Corners& corners,
                        SDL_Color color) {
    SDL_Texture* handle = texture.handle.get();
    // The texture keeps its tint between copies, so both values are set every time, even for plain
    // white.
    SDL_SetTextureColorMod(handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(handle, color.a);
    const SDL_Rect from{source.x, source.y, source.width, source.height};
    if (!IsUpright(corners)) return CopyTurned(texture, from, corners, color);

    const SDL_Rect target = Between(corners[0], corners[2]);
    if (SDL_RectEmpty(&target)) return;
    // Between sorts the edges and so loses any mirroring, which is recovered here from the
    // corners. Pixel y grows downwards, so a larger y at corner 3 means upside down.
    const int flip =
        (corners[1].x < corners[0].x ? SDL_FLIP_HORIZONTAL : 0) | (corners[3].y > corners[0].y ? SDL_FLIP_VERTICAL : 0);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(&renderer, handle, &from, &target);
    else
        SDL_RenderCopyEx(&renderer, handle, &from, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Needs the color as well, because SDL_RenderGeometry ignores the texture's tint and takes the
// color from the vertices.
void ScenePainter::CopyTurned(const TextureCache::Texture& texture, const SDL_Rect& source, const Corners& corners,
                              SDL_Color color) {
    const Vec2 right = corners[2] - corners[3], down = corners[0] - corners[3];
    // The dot product is the cosine of the angle between the sides, 0 for a rectangle. More than
    // about 0.6 degrees off square goes to triangles, since SDL's copy can turn a picture but not
    // skew it.
    if (std::abs(glm::dot(Normalized(right), Normalized(down))) > kLeastSkew) {
        const Vec2 size(texture.width, texture.height), low = Vec2(source.x, source.y) / size;
        return PaintTriangles(texture.handle.get(), low, low + Vec2(source.w, source.h) / size, corners, color);
    }
    // Triangles would do here too, but the software renderer leaves out their last row and column of texels.
    const Vec2 size(glm::length(right), glm::length(down)), corner = (corners[0] + corners[2] - size) / 2.0F;
    const SDL_Rect target{Snap(corner.x), Snap(corner.y), Snap(size.x), Snap(size.y)};
    if (SDL_RectEmpty(&target)) return;
    // 89.9987 degrees becomes exactly 90.
    const double degrees = std::round(glm::degrees(std::atan2(right.y, right.x)) * kAngleSteps) / kAngleSteps;
    // The cross product of the sides turns negative when the picture is mirrored. A vertical flip
    // serves for both directions, because a sideways mirror is a half turn plus that flip, and the
    // angle already holds the half turn.
    const bool mirrored = right.x * down.y < right.y * down.x;
    SDL_RenderCopyEx(&renderer, texture.handle.get(), &source, &target, degrees, nullptr,
                     mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void ScenePainter::Fill(const Corners& corners, SDL_Color color) {
    // Set before the branch, because triangles without a texture use the renderer's blend mode
    // too.
    SDL_SetRenderDrawBlendMode(&renderer, color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!IsUpright(corners)) return PaintTriangles(nullptr, {}, {}, corners, color);
    const SDL_Rect target = Between(corners[0], corners[2]);
    if (SDL_RectEmpty(&target)) return;
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(&renderer, &target);
}

// Splits the quad along the diagonal from corner 0 to corner 2. Texture rows run downwards, so the
// bottom corners take `high.y`.
void ScenePainter::PaintTriangles(SDL_Texture* texture, Vec2 low, Vec2 high, const Corners& corners, SDL_Color color) {
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    const SDL_Vertex vertices[] = {{{corners[0].x, corners[0].y}, color, {low.x, high.y}},
                                   {{corners[1].x, corners[1].y}, color, {high.x, high.y}},
                                   {{corners[2].x, corners[2].y}, color, {high.x, low.y}},
                                   {{corners[3].x, corners[3].y}, color, {low.x, low.y}}};
    SDL_RenderGeometry(&renderer, texture, vertices, std::size(vertices), kTriangles, std::size(kTriangles));
}
