#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/drawing/palette.h"
#include "platform/assets/node.h"
#include "platform/core/math.h"
#include "platform/core/named_enum.h"

struct PlanShape;

/// A pixel of a surface.
struct SurfacePoint {
    glm::ivec2 at;    ///< from the surface's lower left corner, y up
    glm::ivec2 size;  ///< of the surface
    const PlanShape* outline = nullptr;
};

/// How tiles and rings take turns with their colours.
NAMED_ENUM(ColourOrder, random, checker, rows, columns);

/// One coat of a material: a fill, tiles, cells, rings, noise or a pattern (docs/content.md).
class MaterialLayer {
public:
    MaterialLayer(const Node& node, const Palette& palette, const std::string& swap, int seed);

    /// Clear where the layer leaves what is beneath.
    Pixel At(SurfacePoint point) const;

private:
    enum class Kind { Fill, Tiles, Cells, Rings, Mottle, Pattern };

    bool WithinBorder(const SurfacePoint& point) const;
    Pixel Tile(glm::ivec2 at) const;
    Pixel Cell(glm::ivec2 at) const;
    Pixel Ring(const SurfacePoint& point) const;
    Pixel Mottle(glm::ivec2 at) const;
    Pixel Motif(glm::ivec2 at) const;
    /// The colour of one tile or cell; `relief` is 1 on its lit edge and -1 on its shaded one.
    Pixel Piece(glm::ivec2 index, int relief) const;

    Kind kind = Kind::Fill;
    int seed;
    glm::ivec2 pitch{1};
    std::vector<Pixel> colours;
    std::optional<Pixel> joint;
    std::vector<std::vector<Pixel>> motif;  ///< top row first
    ColourOrder order = ColourOrder::random;
    std::optional<int> shift = 0;  ///< of each row against the one below; at random when empty
    bool diagonal = false;
    float bevel = 0, vary = 0, cover = 50, opacity = 100;
    std::optional<float> chance;
    std::optional<Vec2> rows, border;
};

/// What a floor or a wall is made of.
struct Material {
    Pixel Over(Pixel beneath, const SurfacePoint& point) const;

    std::vector<MaterialLayer> layers;
    Ramp cap;  ///< the top of a wall
};

/// The materials of content/materials, and a level's own.
class MaterialLibrary {
public:
    explicit MaterialLibrary(const Palette& palette) : palette(palette) {}

    void Add(const Node& file);
    const Material& Find(const Node& name);

private:
    void Collect(const Node& name, const std::string& swap, Material& material, int depth) const;

    const Palette& palette;
    Node written = Node::Map();
    std::map<std::string, Material> materials;
};

/// A palette colour, or an even mix such as `T+t+T`, with an optional `/PERCENT` of opacity. `swap` is two runs of
/// keys, the first to be read as the second.
Pixel ReadMix(const Node& where, std::string_view text, const Palette& palette, const std::string& swap = {});
/// Lightens, or darkens towards the night's blue for a share below 0.
Pixel Shaded(Pixel colour, float share);
Pixel Blended(Pixel beneath, Pixel colour);
