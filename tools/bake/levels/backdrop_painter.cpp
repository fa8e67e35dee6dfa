/*
 * Paints a level plan into one opaque canvas. The passes of Paint work on dabs, which hold a
 * colour and a glow for each level pixel, and each pass builds on the colours left by those before
 * it. Lit then applies ambient light and lamps, sparing pixels by their glow. Level rows count
 * upwards and canvas rows downwards, so Stamp and Lit turn them over.
 */
#include "bake/levels/backdrop_painter.h"

#include "bake/drawing/shapes.h"
#include "bake/sprites/sprite_library.h"
#include "session/layout/plan/lighting.h"

namespace {

constexpr glm::ivec2 kLevelSize{kViewWidth, kViewHeight};
constexpr int kCornerShadeDepth = 5;
constexpr float kCornerShade = 0.42F;
constexpr float kPropShade = 0.36F;
/// A little of a lamp's light is added on top, as haze, so that it shows on dark floors too.
constexpr float kHaze = 20;
constexpr int kCapJointEvery = 32;
/// Wall tops stay bright in any light, so that the floor plan reads at a glance.
constexpr float kCapGlow = 0.6F;

// Positions count from the corner of the shape's bounds, so a material's pattern starts with the
// shape and not with the level.
SurfacePoint PointOn(const PlanShape& shape, int x, int y) {
    return {{x - FloorToInt(shape.bounds.x), y - FloorToInt(shape.bounds.y)}, shape.bounds.Size(), &shape};
}

bool IsWall(PlanPixel pixel) {
    return pixel.IsUpright() || pixel.surface == Surface::Cap;
}

bool Takes(PlanPixel pixel, PaintedOn on) {
    return on == PaintedOn::Anything || (on == PaintedOn::Ground ? pixel.IsGround() : pixel.surface == Surface::Void);
}

}  // namespace

Canvas DrawAtOrigin(SpriteLibrary& sprites, const Node& name, bool flip) {
    Canvas drawn;
    try {
        drawn = sprites.Draw(name.Text());
    } catch (const std::exception& failure) {
        name.Fail(failure.what());
    }
    const Point origin = OriginOf(drawn);
    Canvas moved;
    ForEachPixel(drawn.Painted(), [&](int x, int y) {
        // The origin moves to 0 0. Flipping mirrors about the line left of the origin's column, so
        // that column goes to -1 and the one before it to 0.
        moved.Set(flip ? origin.x - 1 - x : x - origin.x, y - origin.y, drawn.Get(x, y));
    });
    return moved;
}

BackdropPainter::BackdropPainter(const LevelPlan& plan, MaterialLibrary& materials, SpriteLibrary& sprites)
    : plan(plan), materials(materials), sprites(sprites), dabs(std::size_t{kViewWidth} * kViewHeight) {}

// The order matters. Corners are shaded before props and signs are stamped, so walls do not darken
// those, while shadows come after and fall on them. Light is last, because it needs the final
// colours and glows. Props that are not flat are passed over here.
Canvas BackdropPainter::Paint() {
    PaintSurfaces();
    PaintDoorways();
    PaintAreas();
    ShadeCorners();
    for (const PlanProp& prop : plan.props) {
        if (prop.flat)
            Stamp(DrawAtOrigin(sprites, prop.sprite, prop.flip), {RoundToInt(prop.at.x), RoundToInt(prop.at.y)},
                  prop.on, prop.glow);
    }
    for (const PlanSign& sign : plan.signs) PaintSign(sign);
    CastShadows();
    return Lit();
}

void BackdropPainter::PaintSurfaces() {
    const Material& surround = materials.Find(plan.mood.surround);
    ForEachLevelPixel(kWholeLevel, [&](int x, int y) {
        const PlanPixel pixel = plan.floor.At(x, y);
        Pixel& colour = At(x, y).colour;
        if (pixel.surface == Surface::Void) {
            colour = surround.Over(colour, {{x, y}, kLevelSize});
        } else if (pixel.IsGround()) {
            const PlanRoom& room = plan.floor.Rooms()[pixel.room];
            colour = materials.Find(room.floor).Over(colour, PointOn(room.shape, x, y));
        } else {
            colour = pixel.IsUpright() ? UprightColour(x, y) : CapColour(x, y);
            // Set here, since the later passes may replace it: PaintAreas overwrites the glow and
            // Stamp blends it.
            if (pixel.surface == Surface::Cap) At(x, y).glow = kCapGlow;
        }
    });
}

// The tests run from the outline inwards and the first match wins, so their order decides which
// tone a pixel near a door or corner gets.
Pixel BackdropPainter::UprightColour(int x, int y) {
    const PlanPixel pixel = plan.floor.At(x, y);
    const PlanRoom& room = plan.floor.Rooms()[pixel.room];
    const Material& material =
        materials.Find(pixel.surface == Surface::Facade && plan.facade ? plan.facade : room.wall);
    const Ramp& trim = materials.Find(room.wall).cap;

    // Where a wall ends, at a door or a corner, it gets a post.
    const auto endsAt = [&](int distance) {
        return !IsWall(plan.floor.At(x - distance, y)) || !IsWall(plan.floor.At(x + distance, y));
    };
    const auto doorAt = [&](int offset) { return plan.floor.At(x + offset, y).surface == Surface::Doorway; };
    if (endsAt(1) || pixel.height == 0) return sprites.GetPalette().Dark();
    // Height counts up from the foot of the wall, so this looks at the pixel just below the foot.
    // A doorway there means that the wall hangs over a door.
    if (plan.floor.At(x, y - pixel.height - 1).surface == Surface::Doorway)
        return endsAt(2) ? trim.shade : Mix(trim.shade, trim.base, 0.5F);
    // Posts are lit from the left on both sides of a door: from left to right they read base,
    // shade, dark, door, dark, base, shade.
    if (doorAt(-2) || doorAt(3)) return trim.base;
    if (doorAt(2) || doorAt(-3)) return trim.shade;

    // Measured from the level's left side and the wall's foot, so the pattern runs on along a
    // wall.
    const Pixel colour = material.Over(trim.shade, {{x, pixel.height}, {kViewWidth, pixel.fullHeight}});
    // Darkens the two rows under the cap, the top one by 0.42 and the next by 0.21.
    const int belowCap = pixel.fullHeight - 1 - pixel.height;
    return belowCap < 2 ? Shaded(colour, -kCornerShade / static_cast<float>(belowCap + 1)) : colour;
}

Pixel BackdropPainter::CapColour(int x, int y) {
    const Ramp& ramp = materials.Find(plan.floor.Rooms()[plan.floor.At(x, y).room].wall).cap;
    const auto isCap = [&](int dx, int dy) { return plan.floor.At(x + dx, y + dy).surface == Surface::Cap; };
    // Goes through the 3x3 block around the pixel; a neighbour that is not cap makes this the dark
    // outline.
    for (int i = 0; i < 9; ++i)
        if (!isCap(i % 3 - 1, i / 3 - 1)) return sprites.GetPalette().Dark();
    // Two pixels in from the rim, the upper and left sides are light and the lower and right ones
    // shaded. Rows count upwards, so 0, 2 is above.
    if (!isCap(0, 2) || !isCap(-2, 0)) return ramp.light;
    if (!isCap(0, -2) || !isCap(2, 0)) return ramp.shade;
    // Cap a full wall thickness to either side means that the wall runs across, so its joints are
    // counted along x, otherwise along y.
    const bool runsAcross = isCap(-FloorPlan::kWallThickness, 0) || isCap(FloorPlan::kWallThickness, 0);
    return (runsAcross ? x : y) % kCapJointEvery == 0 ? ramp.shade : Mix(ramp.base, ramp.shade, 0.3F);
}

void BackdropPainter::PaintDoorways() {
    for (const PlanDoor& door : plan.floor.Doors()) {
        const Material& material =
            materials.Find(door.floor ? door.floor : Node::Scalar(door.inSideWall ? "side_sill" : "sill"));
        ForEachLevelPixel(door.box, [&](int x, int y) {
            // The box may also cover pixels that are not doorway; those keep their colour.
            if (plan.floor.At(x, y).surface != Surface::Doorway) return;
            At(x, y).colour = material.Over(At(x, y).colour, {Vec2(x, y) - door.box.Min(), door.box.Size()});
        });
    }
}

void BackdropPainter::PaintAreas() {
    for (const PlanPaint& area : plan.paint) {
        const Material& material = materials.Find(area.material);
        ForEachLevelPixel(area.shape.bounds, [&](int x, int y) {
            if (!area.shape.Covers(x, y) || !Takes(plan.floor.At(x, y), area.on)) return;
            // An area that does not glow sets the glow back to 0, whatever lay there before.
            At(x, y) = {material.Over(At(x, y).colour, PointOn(area.shape, x, y)), area.glow ? 1.0F : 0.0F};
        });
    }
}

void BackdropPainter::ShadeCorners() {
    // The light comes from the upper left, so walls shade the floor below them and to their right.
    ForEachLevelPixel(kWholeLevel, [&](int x, int y) {
        const PlanPixel pixel = plan.floor.At(x, y);
        if (pixel.surface == Surface::Cap) return;
        // Walks outwards and stops at the first wall found, so a pixel is shaded once, by the
        // nearest: 0.42 at distance 1, down to 0.084 at distance 5.
        for (int distance = 1; distance <= kCornerShadeDepth; ++distance) {
            const bool shaded =
                pixel.IsUpright()
                    ? plan.floor.At(x - distance, y).surface == Surface::Cap && pixel.height + 1 < pixel.fullHeight
                    : IsWall(plan.floor.At(x, y + distance)) || IsWall(plan.floor.At(x - distance, y));
            if (!shaded) continue;
            At(x, y).colour =
                Shaded(At(x, y).colour,
                       -kCornerShade * static_cast<float>(kCornerShadeDepth + 1 - distance) / kCornerShadeDepth);
            return;
        }
    });
}

void BackdropPainter::CastShadows() {
    constexpr Vec2 kFall{2, -1};
    constexpr float kRounding = 2, kCore = 3.2F, kFringe = 4.6F;
    // Gathers the deepest shadow for each pixel before any colour changes, so overlapping shadows
    // do not add up.
    std::vector<float> depth(dabs.size());
    for (const Rect& footprint : plan.shadows) {
        // The footprint shrinks by 2 on each side and the distance to that core grows it again,
        // which rounds the corners. Within 3.2 pixels the shadow is full, and up to 4.6 it is a
        // fringe at 0.45.
        const Rect core = Rect::Around(footprint.Centre() + kFall, glm::max(footprint.Size() - 2 * kRounding, 0.0F));
        ForEachLevelPixel(core.Grown(kFringe), [&](int x, int y) {
            const Vec2 point = Vec2(x, y) + 0.5F;
            const float distance = FlatDistance(point, core.Nearest(point));
            float& here = depth[static_cast<std::size_t>(y) * kViewWidth + x];
            if (plan.floor.At(x, y).IsGround())
                here = std::max(here, distance < kCore ? 1 : distance < kFringe ? 0.45F : 0);
        });
    }
    for (std::size_t i = 0; i < dabs.size(); ++i) dabs[i].colour = Shaded(dabs[i].colour, -kPropShade * depth[i]);
}

void BackdropPainter::PaintSign(const PlanSign& sign) {
    constexpr int kSmallHeight = 5, kBigHeight = 7;
    constexpr float kNeonHalo = 0.3F;
    const auto colour = [&](const Node& node) { return ReadMix(node, node.Text(), sprites.GetPalette()); };
    const PixelFont font = sign.font == SignFont::Big ? PixelFont::Big : PixelFont::Small;
    const Point text{LetteringWidth(sign.text.Text(), font) * sign.scale,
                     (font == PixelFont::Big ? kBigHeight : kSmallHeight) * sign.scale};
    const Point padding = font == PixelFont::Big ? Point{5, 4} : Point{3, 2};
    // A small text at scale 2 is 10 high, so its board is 14 high with the padding.
    const PixelRect board{0, 0, text.x + 2 * padding.x, text.y + 2 * padding.y};

    Canvas picture;
    Painter painter(picture);
    if (sign.board) painter.Rectangle(board, colour(sign.board), 1);
    if (sign.frame) painter.Frame(board, colour(sign.frame), 1);
    try {
        if (sign.glow && font == PixelFont::Big) {
            // Four faint copies, each moved by one pixel, make the halo. They go first so that the
            // letters cover them.
            for (const Point& step : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}})
                painter.Lettering({padding.x + step.x, padding.y + step.y}, sign.text.Text(),
                                  WithOpacity(colour(sign.colour), kNeonHalo / 2), font, sign.scale);
        }
        painter.Lettering(padding, sign.text.Text(), colour(sign.colour), font, sign.scale);
    } catch (const std::invalid_argument& failure) {
        sign.text.Fail(failure.what());
    }
    // The sign's position is its centre, while Stamp wants the top left corner: half a width to
    // the left and half a height up.
    Stamp(picture, {RoundToInt(sign.at.x) - board.width / 2, RoundToInt(sign.at.y) + board.height / 2},
          PaintedOn::Anything, sign.glow);
}

void BackdropPainter::Stamp(const Canvas& picture, Point corner, PaintedOn on, bool glows) {
    ForEachPixel(picture.Painted(), [&](int column, int row) {
        // Row 0 lands just below the corner: with a corner at y = 10 it is level row 9, and row -1
        // is level row 10.
        const int x = corner.x + column, y = corner.y - 1 - row;
        // Pixels outside the level are dropped before the floor is asked about them.
        if (!kWholeLevel.Contains(Vec2(x, y) + 0.5F) || !Takes(plan.floor.At(x, y), on)) return;
        const Pixel colour = picture.Get(column, row);
        // Glow blends by opacity like the colour, so a clear pixel leaves the glow below it
        // unchanged.
        At(x, y) = {Blended(At(x, y).colour, colour),
                    Lerp(At(x, y).glow, glows ? 1.0F : 0.0F, static_cast<float>(colour.a) / 255)};
    });
}

Canvas BackdropPainter::Lit() const {
    const Lighting lighting(plan);
    // The lamps are summed in full first, because the levelling off below works on the total: a
    // sum of 1 gives 0.70 and a sum of 2 gives 0.91.
    std::vector<Vec3> lamps(dabs.size());
    for (const PlanLight& light : plan.lights) {
        ForEachLevelPixel(Lighting::PoolOf(light), [&](int x, int y) {
            lamps[static_cast<std::size_t>(y) * kViewWidth + x] += lighting.From(light, x, y);
        });
    }
    Canvas canvas(kViewWidth, kViewHeight);
    ForEachLevelPixel(kWholeLevel, [&](int x, int y) {
        const std::size_t index = static_cast<std::size_t>(y) * kViewWidth + x;
        const auto& [colour, glow] = dabs[index];
        const Vec3 plain(colour.r, colour.g, colour.b);
        // Overlapping pools level off rather than burn out.
        const Vec3 lamp = 1.0F - glm::exp(-1.2F * lamps[index]);
        // For a channel of 100 with ambient 0.5 and lamp 0.7, the lit value is 120 plus 14 of
        // haze. A glow of 0.6 pulls that 134 back to about 114, and a glow of 1 keeps the plain
        // 100.
        const glm::u8vec3 lit =
            glm::min(Lerp(plain * (lighting.Ambient(x, y) + lamp) + lamp * kHaze, plain, glow), 255.0F);
        canvas.Set(x, kViewHeight - 1 - y, {lit.r, lit.g, lit.b, 255});
    });
    return canvas;
}
