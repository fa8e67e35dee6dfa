/*
 * Reads material definitions and works out their colour one pixel at a time. MaterialLibrary keeps
 * the definitions by name; Find builds a material on first request by letting Collect follow its
 * chain of "like", then keeps the result, so definitions have to be added before they are looked
 * up. A layer parses its node once, and At then depends only on the point and the layer's
 * settings, with seeded Noise in place of chance, so pixels can be asked for in any order.
 * Material::Over blends the layers from first to last.
 */
#include "bake/levels/material.h"

#include <fmt/core.h>

#include "bake/drawing/shapes.h"
#include "platform/assets/settings.h"
#include "session/layout/plan/node_edit.h"
#include "session/layout/plan/plan_shape.h"

namespace {

constexpr float kPercent = 100;
constexpr int kLongestChain = 8;
constexpr Pixel kHighlight{255, 250, 235, 255};
constexpr Pixel kShade{14, 12, 30, 255};

// Rounds down for negative values too, given a divisor above 0: -1 by 8 gives -1, and Modulo gives
// 7. Plain division would give 0 and make the pieces on either side of 0 share an index.
int FloorDivide(int value, int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}
int Modulo(int value, int divisor) {
    return value - FloorDivide(value, divisor) * divisor;
}

// Gives at least one word, even for empty text, so callers may use front and back unchecked.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> words(1);
    for (const char letter : text) {
        if (letter == separator)
            words.emplace_back();
        else
            words.back() += letter;
    }
    return words;
}

// The list is not empty when this returns, which colours.front() and the Modulo by the number of
// colours rely on.
std::vector<Pixel> ReadMixes(const Node& list, const Palette& palette, const std::string& swap) {
    std::vector<Pixel> colours;
    for (const std::string& word : Split(list.Text(), ' ')) colours.push_back(ReadMix(list, word, palette, swap));
    return colours;
}

// A single number serves for both directions. The pitch is a divisor throughout the layer, so 0
// must not get through; fractions are cut off first, which makes 0.9 fail as well.
glm::ivec2 ReadPitch(const Node& node) {
    const glm::ivec2 pitch = node.IsScalar() ? glm::ivec2(node.Int()) : glm::ivec2(ReadAs<Vec2>(node));
    if (pitch.x < 1 || pitch.y < 1) node.Fail("a size is at least 1");
    return pitch;
}

// Blends the noise of the four surrounding grid corners. The eased weights flatten out at each
// corner, which hides the grid lines.
float SmoothNoise(Vec2 at, int seed) {
    const glm::ivec2 cell = glm::floor(at);
    const Vec2 t = glm::smoothstep(0.0F, 1.0F, at - Vec2(cell));
    const auto row = [&](int y) { return Lerp(Noise(cell.x, y, seed), Noise(cell.x + 1, y, seed), t.x); };
    return Lerp(row(cell.y), row(cell.y + 1), t.y);
}

}  // namespace

Pixel Shaded(Pixel colour, float share) {
    return Mix(colour, share > 0 ? kHighlight : kShade, std::abs(share));
}

// The colour's own alpha is the weight, so a clear pixel from a layer leaves what is beneath
// unchanged.
Pixel Blended(Pixel beneath, Pixel colour) {
    return Mix(beneath, colour, static_cast<float>(colour.a) / 255);
}

Pixel ReadMix(const Node& where, std::string_view text, const Palette& palette, const std::string& swap) {
    const std::vector<std::string> halves = Split(text, '/');
    // For "abc xyz" this is 3: the length of a run and also the index of the space. The key b,
    // found at 1, becomes swap[5], which is y. The test against it also rules out keys that are
    // not found and those of the second run.
    const std::size_t swapped = swap.size() / 2;
    Pixel mix;
    float count = 0;
    for (std::string part : Split(halves.front(), '+')) {
        if (const std::size_t at = swap.find(part); part.size() == 1 && at < swapped) part = swap[swapped + 1 + at];
        try {
            const Pixel colour = palette.Colour(part);
            // Keeps a running average: the second colour weighs 1/2 and the third 1/3, so each
            // part ends up with an equal share.
            mix = ++count == 1 ? colour : Mix(mix, colour, 1 / count);
        } catch (const std::exception& failure) {
            where.Fail(failure.what());
        }
    }
    return halves.size() > 1 ? WithOpacity(mix, Node::Scalar(halves.back(), where).Float() / kPercent) : mix;
}

MaterialLayer::MaterialLayer(const Node& node, const Palette& palette, const std::string& swap, int seed) : seed(seed) {
    Settings settings;
    settings.Add("order", order);
    settings.Add("diagonal", diagonal);
    settings.Add("bevel", bevel);
    settings.Add("vary", vary);
    settings.Add("cover", cover);
    settings.Add("chance", chance);
    settings.Add("opacity", opacity);
    settings.Add("rows", rows);
    settings.Add("border", border);
    // The keys parsed by hand below are taken out first, as settings has no entry for them.
    settings.Read(
        Without(node, {"fill", "tiles", "cells", "rings", "noise", "pattern", "colours", "joint", "every", "shift"}));

    const Node kinds = Only(node, {"fill", "tiles", "cells", "rings", "noise", "pattern"});
    // With exactly one kind present, the first entry of kinds is the layer's own size further
    // down.
    if (kinds.Entries().size() != 1) node.Fail("a layer is one of fill, tiles, cells, rings, noise and pattern");
    if (node["joint"]) joint = ReadMixes(node["joint"], palette, swap).front();
    // An empty shift means random. Without the key it keeps its default of 0, which is no shift.
    if (node["shift"]) shift = node["shift"].Text() == "random" ? std::nullopt : std::optional(node["shift"].Int());

    if (node["fill"]) {
        colours = ReadMixes(node["fill"], palette, swap);
    } else if (const Node& pattern = node["pattern"]) {
        kind = Kind::Pattern;
        for (const Node& row : pattern.Items()) {
            motif.emplace_back();
            for (const char key : row.Text()) motif.back().push_back(ReadMix(row, {&key, 1}, palette, swap));
        }
        std::size_t width = 0;
        for (const auto& row : motif) width = std::max(width, row.size());
        // Catches both a pattern without rows and one whose rows are all empty; motif.front()
        // needs at least one.
        if (width == 0) pattern.Fail("a pattern needs rows");
        // Pads short rows with clear pixels so that Motif can index any column in any row.
        for (auto& row : motif) row.resize(width);
        // Without "every" the pitch is the pattern's own size, and the copies touch.
        pitch = node["every"] ? ReadPitch(node["every"]) : glm::ivec2(motif.front().size(), motif.size());
    } else {
        kind = node["tiles"] ? Kind::Tiles : node["cells"] ? Kind::Cells : node["rings"] ? Kind::Rings : Kind::Mottle;
        pitch = ReadPitch(kinds.Entries().front().value);
        colours = ReadMixes(node.Require("colours"), palette, swap);
    }
}

Pixel MaterialLayer::At(SurfacePoint point) const {
    // Tested before the rows move the point, since the border is measured from the edges of the
    // whole surface.
    if (border && !WithinBorder(point)) return {};
    if (rows) {
        // A negative start, or an end of 0 or less, counts from the top. On a surface 20 high,
        // rows -4 to 0 give 16 to 20, the top four, and 2 to -3 give 2 to 17.
        const int first = static_cast<int>(rows->x) + (rows->x < 0 ? point.size.y : 0);
        const int end = static_cast<int>(rows->y) + (rows->y <= 0 ? point.size.y : 0);
        if (point.at.y < first || point.at.y >= end) return {};
        // Makes the layer's design start at the bottom of its band.
        point.at.y -= first;
    }
    Pixel colour;
    switch (kind) {
        case Kind::Fill: colour = colours.front(); break;
        case Kind::Tiles: colour = Tile(point.at); break;
        case Kind::Cells: colour = Cell(point.at); break;
        case Kind::Rings: colour = Ring(point); break;
        case Kind::Mottle: colour = Mottle(point.at); break;
        case Kind::Pattern: colour = Motif(point.at); break;
    }
    return WithOpacity(colour, opacity / kPercent);
}

// The edge is found by probing four points straight left, right, up and down. An outline is asked
// in level coordinates, hence the shift by the corner of its bounds.
bool MaterialLayer::WithinBorder(const SurfacePoint& point) const {
    const auto outside = [&](glm::ivec2 at) {
        if (!point.outline) return at.x < 0 || at.y < 0 || at.x >= point.size.x || at.y >= point.size.y;
        return !point.outline->Covers(at.x + FloorToInt(point.outline->bounds.x),
                                      at.y + FloorToInt(point.outline->bounds.y));
    };
    const auto edgeWithin = [&](float distance) {
        const int reach = static_cast<int>(distance);
        return outside(point.at + glm::ivec2(reach, 0)) || outside(point.at - glm::ivec2(reach, 0)) ||
               outside(point.at + glm::ivec2(0, reach)) || outside(point.at - glm::ivec2(0, reach));
    };
    // Near enough for the outer limit but not for the inner one: a border of 1 to 3 skips the
    // outermost pixel and covers the next two.
    return edgeWithin(border->y) && !edgeWithin(border->x);
}

Pixel MaterialLayer::Piece(glm::ivec2 index, int relief) const {
    const int count = static_cast<int>(colours.size());
    int turn = static_cast<int>(Noise(index.x, index.y, seed) * static_cast<float>(count));
    // Rows count by y, columns by x and checker by their sum, so with two colours piece (2, 1)
    // gets colour 1. Modulo also copes with negative indices.
    if (order != ColourOrder::random)
        turn = (order == ColourOrder::rows ? 0 : index.x) + (order == ColourOrder::columns ? 0 : index.y);
    // Runs from -vary to vary per cent, with a seed of its own so that it does not follow the
    // choice of colour. At noise 0.75, vary 10, bevel 20 and relief -1, the sum is 5 - 20, or 15
    // per cent towards kShade.
    const float variation = (2 * Noise(index.x, index.y, seed + 1) - 1) * vary;
    return Shaded(colours[Modulo(turn, count)], (variation + static_cast<float>(relief) * bevel) / kPercent);
}

Pixel MaterialLayer::Tile(glm::ivec2 at) const {
    // Turns the grid by 45 degrees. Distances grow by the root of 2, so the tiles look smaller
    // than their pitch by that factor.
    if (diagonal) at = {at.x + at.y, at.y - at.x};
    const int row = FloorDivide(at.y, pitch.y);
    // Must come before the column is worked out. With pitch 8 and shift 4, every second row is off
    // by half a tile, as in brickwork.
    at.x += shift ? *shift * row : static_cast<int>(Noise(0, row, seed) * static_cast<float>(pitch.x));
    const glm::ivec2 inside{Modulo(at.x, pitch.x), Modulo(at.y, pitch.y)};
    const int gap = joint ? 1 : 0;
    // The joint is part of the pitch: it takes the right column and bottom row, so a tile of pitch
    // 8 shows 7 pixels of face.
    if (joint && (inside.x == pitch.x - 1 || inside.y == 0)) return *joint;
    // The shaded edge moves in by the gap, to the last pixels beside the joint. Where both edges
    // meet in a corner, the lit one wins.
    const bool lit = inside.x == 0 || inside.y == pitch.y - 1,
               shaded = inside.x == pitch.x - 1 - gap || inside.y == gap;
    return Piece({FloorDivide(at.x, pitch.x), row}, lit ? 1 : shaded ? -1 : 0);
}

// A pixel belongs to the nearest of nine scattered centres, one for each grid square around it.
// Centres stay between 0.15 and 0.85 of their square, so neighbours are at least 0.3 of a square
// apart.
Pixel MaterialLayer::Cell(glm::ivec2 at) const {
    const auto owner = [&](glm::ivec2 pixel) {
        const Vec2 place = Vec2(pixel) / Vec2(pitch);
        glm::ivec2 nearest;
        float least = std::numeric_limits<float>::max();
        for (int i = 0; i < 9; ++i) {
            const glm::ivec2 index = glm::ivec2(glm::floor(place)) + glm::ivec2(i % 3 - 1, i / 3 - 1);
            const Vec2 centre =
                Vec2(index) + 0.15F + 0.7F * Vec2(Noise(index.x, index.y, seed + 2), Noise(index.x, index.y, seed + 3));
            if (const float distance = FlatDistance(place, centre); distance < least) {
                least = distance;
                nearest = index;
            }
        }
        return nearest;
    };
    const glm::ivec2 own = owner(at);
    // Looks only right and down, so the seam is drawn on one side of a boundary and stays thin.
    if (joint && (owner(at + glm::ivec2(1, 0)) != own || owner(at - glm::ivec2(0, 1)) != own)) return *joint;
    return Piece(own, bevel > 0 && owner(at + glm::ivec2(0, 1)) != own ? 1 : 0);
}

Pixel MaterialLayer::Ring(const SurfacePoint& point) const {
    const Vec2 half = Vec2(point.size) / 2.0F;
    // Counts from 0 at the rim of the ellipse to half the height at its centre, and is negative in
    // the corners outside. On a surface of 40 by 20, pixel (20, 10) gives 9, which at pitch 4 is
    // ring 2.
    const int inset = FloorToInt((1 - glm::length((Vec2(point.at) + 0.5F - half) / half)) * half.y);
    if (joint && Modulo(inset, pitch.x) == 0) return *joint;
    return colours[Modulo(FloorDivide(inset, pitch.x), static_cast<int>(colours.size()))];
}

Pixel MaterialLayer::Mottle(glm::ivec2 at) const {
    constexpr float kDetail = 0.2F;
    const Vec2 place = Vec2(at) / Vec2(pitch);
    const bool grain = pitch == glm::ivec2(1);
    const float value =
        grain ? Noise(at.x, at.y, seed) : Lerp(SmoothNoise(place, seed), SmoothNoise(place * 3.0F, seed + 1), kDetail);
    // Fine grain looks up its colour one pixel away because Piece uses the same seed: at the same
    // place, values that passed a cover of 50 would pick only from the first half of the colours.
    return value < cover / kPercent ? Piece(grain ? at + pitch : at / pitch, 0) : Pixel{};
}

Pixel MaterialLayer::Motif(glm::ivec2 at) const {
    const glm::ivec2 size(motif.front().size(), motif.size());
    const int row = FloorDivide(at.y, pitch.y);
    at.x += shift.value_or(0) * row;
    const int column = FloorDivide(at.x, pitch.x);
    Vec2 place(0.5F);
    if (chance) {
        // Decided once for each grid square, so a copy appears whole or not at all.
        if (Noise(column, row, seed) >= *chance / kPercent) return {};
        place = {Noise(column, row, seed + 1), Noise(column, row, seed + 2)};
    }
    // Place shares out the room left in the square: pitch 10 and size 4 at 0.5 give an offset of
    // 3, so the copy covers 3 to 6. If the pitch is smaller than the pattern, the copy is cropped
    // to its square.
    const glm::ivec2 inside = at - glm::ivec2(column, row) * pitch - glm::ivec2(place * Vec2(pitch - size));
    if (inside.x < 0 || inside.y < 0 || inside.x >= size.x || inside.y >= size.y) return {};
    // The rows are stored from the top while y counts upwards.
    return motif[size.y - 1 - inside.y][inside.x];
}

Pixel Material::Over(Pixel beneath, const SurfacePoint& point) const {
    for (const MaterialLayer& layer : layers) beneath = Blended(beneath, layer.At(point));
    return beneath;
}

void MaterialLibrary::Add(const Node& file) {
    for (const auto& [name, material] : file.Entries()) {
        if (written.Has(name.Text()))
            name.Fail(fmt::format("'{}' is already defined at {}", name.Text(), written[name.Text()].Where()));
        // A bare list is short for a map that has only layers.
        written.Set(name.Text(), material.IsList() ? Node::Map(material).Set("layers", material) : material);
    }
}

const Material& MaterialLibrary::Find(const Node& name) {
    if (const auto known = materials.find(name.Text()); known != materials.end()) return known->second;
    // The steel cap holds unless a material in the chain brings its own.
    Material material{{}, palette.FindRamp("steel")};
    Collect(name, {}, material, 0);
    // Entries of a std::map stay in place as others are added, so references handed out earlier
    // remain valid.
    return materials[name.Text()] = std::move(material);
}

void MaterialLibrary::Collect(const Node& name, const std::string& outerSwap, Material& material, int depth) const {
    const Node& node = written[name.Text()];
    if (!node) name.Fail(fmt::format("unknown material '{}'", name.Text()));
    // Stops a circle of "like" from recursing forever. Depth starts at 0, so nine materials in a
    // row pass and a tenth fails.
    if (depth > kLongestChain) name.Fail("this material is like itself");
    node.AllowKeys({"like", "swap", "cap", "layers"});
    if (node["like"]) {
        // The swap applies to the material this one is like; its own cap and layers are read with
        // outerSwap.
        const std::string swap = ReadAs(node["swap"], outerSwap);
        if (!swap.empty() && (swap.size() % 2 == 0 || swap[swap.size() / 2] != ' '))
            node.Fail("a swap is two runs of keys of one length");
        // Comes first so that the inherited layers lie beneath and a cap given here replaces the
        // inherited one.
        Collect(node["like"], swap, material, depth + 1);
    }
    if (node["cap"]) {
        const std::vector<Pixel> tones = ReadMixes(node["cap"], palette, outerSwap);
        if (tones.size() != 3) node["cap"].Fail("a cap has three colours: shade, base and light");
        material.cap = {tones[0], tones[1], tones[2]};
    }
    // A layer uses its seed and up to the three after it. Counting inherited layers too, the seeds
    // run 4, 8, 12, so no two layers of a material share noise.
    constexpr int kSeedsPerLayer = 4;
    for (const Node& layer : node["layers"].Items())
        material.layers.emplace_back(layer, palette, outerSwap,
                                     static_cast<int>(material.layers.size() + 1) * kSeedsPerLayer);
}
