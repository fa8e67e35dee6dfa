#pragma once

#include <optional>

#include "platform/physics/outline_tracer.h"
#include "platform/render/sprite_sheet.h"

/// Works out which pixels of a picture are opaque, and carries the generator that outlines them.
class SpriteOutlineCollider {
public:
    /// `region` counts from the picture's top left corner. The pixels of a region are kept for the same region next
    /// time.
    PixelMask BuildAlphaMask(const SpriteFrame& texture, std::optional<PixelRect> region, float threshold);

    static OutlineTracer::Outline TraceIsland(const PixelMask& mask, const OutlineTracer::Island& island) {
        return OutlineTracer::Trace(mask, island);
    }
    OutlineTracer::Outline SimplifyOutline(OutlineTracer::Outline outline) const {
        return generator.Simplify(std::move(outline));
    }
    ColliderMesh Triangulate(const OutlineTracer::Outline& outline) const { return generator.Triangulate(outline); }

    OutlineTracer generator;

private:
    SheetRef cachedSheet;
    std::optional<PixelRect> cachedRegion;
    Image pixels;
};

/// Gives its object a mesh collider in the shape of a picture's opaque pixels.
class OutlineMeshBuilder final : public Component {
public:
    /// False, with an error logged, when the picture has no island that is large enough.
    bool Build();

    void Declare(Settings& settings) override;

    /// Used in place of the picture's when it is not empty.
    PixelMask givenMask;

private:
    void Start() override { Setup(); }
    void Setup();

    /// The object's own sprite unless another is given.
    SpriteFrame texture;
    float alphaThreshold = 0.1F;
    int maxIslands = 10;
    int minIslandPixels = 200;
    float tolerance = 0;
    int maxPoints = 20;
    SpriteOutlineCollider outline;
};
