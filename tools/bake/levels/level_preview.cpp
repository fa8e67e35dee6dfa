/*
 * Draws a level as a picture for its author and lists the problems found in it. The backdrop and
 * the standing things are painted at the level's own scale, then the result is enlarged, and only
 * then does Overlay draw on it, which keeps its lines and lettering finer than a level pixel.
 * Overlay takes level coordinates with y up and turns them into picture pixels with y down. The
 * plan markings go on before the problem frames, so the frames stay on top.
 */
#include "bake/levels/level_preview.h"

#include "bake/drawing/shapes.h"
#include "bake/levels/backdrop_painter.h"
#include "bake/levels/level_baker.h"
#include "bake/sprites/sprite_baker.h"
#include "bake/sprites/sprite_library.h"
#include "session/layout/plan/level_check.h"

namespace {

constexpr int kZoom = 2;
constexpr int kRulerStep = 40;

/// Draws on the enlarged picture in level coordinates.
class Overlay {
public:
    Overlay(Canvas& canvas, const Palette& palette) : painter(canvas), palette(palette) {}

    void Fill(const Rect& area, std::string_view colour) { painter.Rectangle(Pixels(area), palette.Colour(colour)); }
    void Frame(const Rect& area, std::string_view colour) { painter.Frame(Pixels(area), palette.Colour(colour)); }
    void Mark(Vec2 at, std::string_view colour) {
        painter.Rectangle(Pixels(Rect::Around(at, Vec2(4))), palette.Colour(colour), 0, palette.Dark());
    }
    void Label(Vec2 at, const std::string& text) {
        // Only the position of this empty area matters. The box takes the nine rows above it, so a
        // label at y 0 fills the bottom rows of the picture instead of falling off.
        const PixelRect area = Pixels({at.x, at.y, 0, 0});
        painter.Rectangle({area.x, area.y - 9, LetteringWidth(text, PixelFont::Big) + 2, 9}, palette.Dark());
        painter.Lettering({area.x + 1, area.y - 8}, text, palette.Key('w'), PixelFont::Big);
    }

private:
    // The top edge gives the row because picture rows count downwards: at zoom 2, a box 10 high
    // whose top is 30 below the top of the view starts at row 60 and is 20 rows high.
    static PixelRect Pixels(const Rect& area) {
        return {RoundToInt(area.x * kZoom), RoundToInt((kViewHeight - area.Max().y) * kZoom),
                RoundToInt(area.width * kZoom), RoundToInt(area.height * kZoom)};
    }

    Painter painter;
    const Palette& palette;
};

/// The first frame of a clip, with its origin at 0 0; nothing when there is no such clip.
Canvas FirstFrame(SpriteLibrary& sprites, const std::string& clipPath, bool flip) {
    // "objects/door/idle" is split into the sheet "objects/door" and the clip "idle".
    const std::size_t slash = clipPath.rfind('/');
    const SheetSource* source = sprites.FindSheet(clipPath.substr(0, slash));
    const SheetData sheet = source ? BakeSheet(sprites, *source) : SheetData();
    const auto clip = std::ranges::find(sheet.clips, clipPath.substr(slash + 1), &ClipData::name);
    Canvas still;
    // An unknown sheet ends here too, as its empty SheetData has no clips. The caller then draws a
    // blank canvas.
    if (clip == sheet.clips.end()) return still;
    // A clip that is found must have at least one frame.
    const FrameData& frame = sheet.frames[clip->frames.front().frame];
    ForEachPixel({0, 0, frame.source.width, frame.source.height}, [&](int x, int y) {
        // Mirrors around the origin. With originX 8 in a frame 16 wide, column 0 lands on -8, or
        // on 7 when flipped, so both ways cover -8 to 7.
        still.Set(flip ? frame.originX - 1 - x : x - frame.originX, y - frame.originY,
                  sheet.image.At(frame.source.x + x, frame.source.y + y));
    });
    return still;
}

void StandProps(const LevelPlan& plan, SpriteLibrary& sprites, Canvas& canvas) {
    std::vector<std::pair<Vec2, Canvas>> standing;
    for (const PlanProp& prop : plan.props) {
        if (prop.flat || !prop.sprite) continue;
        standing.emplace_back(prop.at, prop.animated ? FirstFrame(sprites, prop.sprite.Text(), prop.flip)
                                                     : DrawAtOrigin(sprites, prop.sprite, prop.flip));
    }
    // Most machines have a sheet of their prefab's name.
    for (const PlanObject& object : plan.objects) {
        standing.emplace_back(object.at,
                              FirstFrame(sprites, "objects/" + object.Prefab() + "/idle", object.IsFlipped()));
    }
    // Things higher up the level are farther away and are drawn first, so nearer ones cover them.
    // At equal y the order of collection holds, which puts an object over a prop.
    std::ranges::stable_sort(standing, std::greater(), [](const auto& thing) { return thing.first.y; });
    for (const auto& [at, picture] : standing) canvas.Draw(picture, {RoundToInt(at.x), kViewHeight - RoundToInt(at.y)});
}

void DrawPlan(const LevelPlan& plan, const WalkMap& map, Overlay& overlay) {
    // Cells are numbered row by row from the bottom: number kColumns + 2 is column 2 of row 1,
    // with its centre at 2.5 and 1.5 cell sizes.
    for (int cell = 0; cell < WalkMap::kColumns * WalkMap::kRows; ++cell) {
        const Vec2 centre =
            (Vec2(cell % WalkMap::kColumns, cell / WalkMap::kColumns) + 0.5F) * float{WalkMap::kCellSize};
        // Reached cells stay untinted. The others get one tint if they could be walked on and
        // another if not, and the missing unit of size leaves a gap that shows the grid.
        if (!map.IsReached(centre))
            overlay.Fill(Rect::Around(centre, Vec2(WalkMap::kCellSize - 1)), map.IsWalkable(centre) ? "q/70" : "R/50");
    }
    for (const PlanObstacle& obstacle : plan.obstacles)
        if (obstacle.blocks != Blocking::Feet) overlay.Frame(obstacle.box, "r");
    for (int x = 0; x < kViewWidth; x += kRulerStep) {
        // The width of 1 / kZoom comes out as one pixel of the enlarged picture.
        overlay.Fill(Rect::Around({x, kViewHeight / 2}, {1.0F / kZoom, kViewHeight}), "w/20");
        overlay.Label({x, 0}, std::to_string(x));
    }
    // Starts one step up, because the loop above has already labelled the corner with 0.
    for (int y = kRulerStep; y < kViewHeight; y += kRulerStep) {
        overlay.Fill(Rect::Around({kViewWidth / 2, y}, {kViewWidth, 1.0F / kZoom}), "w/20");
        overlay.Label({0, y}, std::to_string(y));
    }
    for (const Rect& floor : plan.machineFloor) overlay.Frame(floor, "y");
    for (const PlanObject& object : plan.objects) overlay.Mark(object.at, "y");
    for (const PlanSpot& spot : plan.spots) overlay.Mark(spot.at, spot.reserved ? "p" : "e");
    // The extra 4 puts the frame 2 units outside the spread on each side, so a group with no
    // spread still shows.
    for (const PlanCast& group : plan.cast)
        overlay.Frame(Rect::Around(group.at, 2.0F * group.spread + 4.0F),
                      group.role == CharacterRole::Player ? "w" : "c");
    for (const PlanEvent& event : plan.events)
        for (const PlanRoute& route : event.routes) overlay.Mark(route.stop, "b");
}

}  // namespace

LevelPreview LevelPreview::Draw(const std::filesystem::path& contentFolder, const std::string& name,
                                SpriteLibrary& sprites, Style style) {
    LevelBaker baker(contentFolder, name, sprites);
    Canvas picture = baker.PaintBackdrop();
    StandProps(baker.Plan(), sprites, picture);

    const PixelRect whole{0, 0, kViewWidth * kZoom, kViewHeight * kZoom};
    Canvas enlarged(whole.width, whole.height);
    // Whole-number division repeats each pixel as a block of kZoom by kZoom: columns 0 and 1 both
    // read column 0.
    ForEachPixel(whole, [&](int x, int y) { enlarged.Set(x, y, picture.Get(x / kZoom, y / kZoom)); });

    LevelPreview preview;
    WalkMap map(baker.Plan());
    const std::vector<LevelProblem> problems = CheckLevel(baker.Plan(), map);
    Overlay overlay(enlarged, sprites.GetPalette());
    if (style == Style::Plan) DrawPlan(baker.Plan(), map, overlay);
    // Problems are framed and reported in both styles, not just in Plan.
    for (const LevelProblem& problem : problems) {
        overlay.Frame(Rect::Around(problem.at, Vec2(2 * WalkMap::kCellSize)), "Y");
        preview.problems.push_back(problem.message);
    }
    preview.image = enlarged.Copy(whole);
    return preview;
}
