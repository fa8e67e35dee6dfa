/*
 * Turns the opaque pixels of a picture into one collision mesh. Build takes a mask, from
 * BuildAlphaMask or given from outside, splits it into islands, then traces, simplifies and
 * triangulates the chosen ones and joins the pieces. The generator has to be set up from the
 * mask's size before the first island is simplified.
 */
#include "foundation/builders/outline_mesh_builder.h"

#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"

PixelMask SpriteOutlineCollider::BuildAlphaMask(const SpriteFrame& texture, std::optional<PixelRect> region,
                                                float threshold) {
    if (!texture) throw std::invalid_argument("there is no picture to outline");
    // Only a region asked for again is served from the pixels kept; a whole picture is read afresh each time.
    const bool kept = region && texture.sheet == cachedSheet && region == cachedRegion;
    cachedSheet = texture.sheet;
    cachedRegion = region;
    if (!kept) pixels = texture.sheet->ReadPixels();
    const PixelRect whole = texture.Data().source;
    const PixelRect block = region.value_or(PixelRect{0, 0, whole.width, whole.height});
    // The cast rounds down: a threshold of 0.1 gives 25.5 and so 25, and a pixel of alpha 25
    // counts as opaque.
    const auto leastAlpha = static_cast<int>(threshold * 255);
    PixelMask mask(block.height, std::vector<bool>(block.width));
    for (int row = 0; row < block.height; ++row) {
        for (int column = 0; column < block.width; ++column) {
            const int x = whole.x + block.x + column;
            // Row 0 of the mask is the lowest line of the block: with a height of 4 and no offsets
            // it reads y = 3.
            const int y = whole.y + block.Bottom() - 1 - row;
            // Contains comes first, so a region that reaches past the picture is transparent there
            // and does not pick up other pixels of the sheet.
            mask[row][column] = whole.Contains(x, y) && pixels.At(x, y).a >= leastAlpha;
        }
    }
    return mask;
}

void OutlineMeshBuilder::Declare(Settings& settings) {
    settings.Add("texture", texture);
    settings.Add("alphaThreshold", alphaThreshold);
    settings.Add("maxIslands", maxIslands);
    settings.Add("minIslandPixels", minIslandPixels);
    settings.Add("tolerance", tolerance);
    settings.Add("maxPoints", maxPoints);
}

void OutlineMeshBuilder::Setup() {
    Object().AddComponent<MeshCollider>();
    if (const Ref<Sprite> sprite = Object().GetComponent<Sprite>(); sprite && !texture) texture = sprite->Frame();
    Build();
}

bool OutlineMeshBuilder::Build() {
    const PixelMask mask =
        givenMask.empty() ? outline.BuildAlphaMask(texture, std::nullopt, alphaThreshold) : givenMask;
    const std::vector<OutlineTracer::Island> islands = OutlineTracer::FindIslands(mask);
    if (islands.empty()) {
        Log::Error("{}: the picture has no opaque pixels", Describe());
        return false;
    }
    // The offset is minus half the mask's size: (-32, -16) for 64 by 32 pixels.
    outline.generator = {
        .tolerance = tolerance, .maxPoints = maxPoints, .offset = Vec2(mask.front().size(), mask.size()) * -0.5F};

    ColliderMesh merged;
    // Ends at the first island under minIslandPixels, so those after it are not looked at.
    for (int i = 0; i < std::min<int>(maxIslands, std::ssize(islands)) && islands[i].pixels >= minIslandPixels; ++i) {
        const ColliderMesh piece = outline.Triangulate(outline.SimplifyOutline(outline.TraceIsland(mask, islands[i])));
        // A piece counts its vertices from 0, so its indices move up by the vertices already
        // merged: after 4 of them, 0 becomes 4. This has to come before the insert below.
        for (const int index : piece.triangles) merged.triangles.push_back(index + std::ssize(merged.vertices));
        merged.vertices.insert(merged.vertices.end(), piece.vertices.begin(), piece.vertices.end());
    }
    if (merged.vertices.empty()) {
        Log::Error("{}: no opaque area has {} pixels or more", Describe(), minIslandPixels);
        return false;
    }
    Object().GetOrAddComponent<MeshCollider>()->SetMesh(std::move(merged));
    return true;
}
