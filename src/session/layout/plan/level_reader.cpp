/*
 * Turns a level's source into a LevelPlan by running a fixed series of steps over one reader, each
 * adding to the shared plan. The steps here build the shell: mood, rooms, doors, walls, paint and
 * fences. Their order matters, because walls are boxed from the floor plan as the doors have left
 * it. Most steps bind keys to variables through Settings and then fill them with a single Read.
 */
#include "session/layout/plan/level_reader.h"

#include "platform/assets/settings.h"
#include "session/layout/plan/node_edit.h"

namespace {

constexpr int kColliderStep = 2;
constexpr float kRimThickness = 16;
constexpr int kDoorWidth = 24;
constexpr float kFenceStep = 8;
constexpr float kFenceThickness = 4;

}  // namespace

std::optional<LevelPlan> LevelReader::Read(const std::string& name, const ContentFiles& files) {
    const LevelSource source(name, files);
    if (!source.Level()) return {};
    // The reader keeps a reference to `source`, so `source` has to outlive it; the plan is moved
    // out before either goes.
    LevelReader reader(source);
    reader.plan.source = source.Level();
    reader.ReadMood();
    reader.ReadRooms();
    reader.ReadDoors();
    // Doors have to be cut by now, or these boxes would wall up their openings. Coming before
    // paint and fences also keeps the walls first in `obstacles`.
    reader.CoverWalls();
    reader.ReadPaint();
    reader.ReadFences();
    // Scatters avoid what is already there, so whatever takes up floor comes before those who stand on it.
    reader.ReadObjects();
    reader.ReadProps();
    reader.ReadSigns();
    reader.ReadLights();
    reader.ReadSpots();
    reader.ReadCast();
    reader.ReadEvents();
    return std::move(reader.plan);
}

void LevelReader::ReadMood() {
    Settings settings;
    settings.Require("indoors", plan.mood.indoors);
    settings.Require("outdoors", plan.mood.outdoors);
    settings.Require("surround", plan.mood.surround);
    settings.Read(source.Resolve("moods", source.Level().Require("mood")));
    plan.facade = source.Level()["facade"];
}

void LevelReader::ReadRooms() {
    std::vector<PlanRoom> rooms;
    int numbered = 0;
    for (const auto& [name, entry] : source.Level().Require("rooms").Entries()) {
        PlanRoom& room = rooms.emplace_back();
        room.name = name.Text();
        room.shape = PlanShape::Read(entry);
        Settings settings;
        settings.Require("floor", room.floor);
        settings.Add("wall", room.wall);
        settings.Add("height", room.wallHeight);
        settings.Add("blocks", room.wallBlocks);
        settings.Add("ambient", room.ambient);
        settings.Add("id", room.id);
        settings.Read(Without(entry, {"rect", "round", "poly", "minus"}));
        // A room that writes its own id uses up no number. Of three rooms where the second has an
        // id, the first gets 1 and the third gets 2.
        if (entry["id"]) continue;
        if (++numbered > ToInt(RoomId::Area19)) name.Fail("too many rooms: let some share an 'id'");
        room.id = static_cast<RoomId>(numbered);
    }
    plan.floor = FloorPlan(std::move(rooms));
}

void LevelReader::ReadDoors() {
    for (const NodeEntry& labelled : source.Level()["doors"].Entries()) {
        for (const Node& door : OneOrMany(labelled.value)) {
            Vec2 at;
            int width = kDoorWidth;
            Node floor;
            Settings settings;
            settings.Require("at", at);
            settings.Add("width", width);
            settings.Add("floor", floor);
            settings.Read(door);
            if (!plan.floor.CutDoor(at, width, floor))
                door.Fail("a door has to be in a wall, with floor on both sides of all its width");
        }
    }
}

void LevelReader::CoverWalls() {
    // One pass for each kind of blocking, so a single box never joins walls that stop different
    // things.
    for (const Blocking blocks : {Blocking::All, Blocking::Feet, Blocking::Sight}) {
        const auto matches = [&](int x, int y) { return plan.floor.BlockingAt(x, y) == blocks; };
        for (const Rect& box : FloorPlan::Cover(kColliderStep, matches)) plan.obstacles.push_back({box, blocks});
    }
    // Four strips around the level close it off: left, right, low y and high y. They overlap at
    // the corners, which leaves no gap there.
    const Rect rim = kWholeLevel.Grown(kRimThickness);
    for (const Rect& side :
         {Rect::Between(rim.Min(), {0, rim.Max().y}), Rect::Between({kViewWidth, rim.y}, rim.Max()),
          Rect::Between(rim.Min(), {rim.Max().x, 0}), Rect::Between({rim.x, kViewHeight}, rim.Max())})
        plan.obstacles.push_back({side, Blocking::Feet});
}

void LevelReader::ReadPaint() {
    for (const auto& [label, areas] : source.Level()["paint"].Entries()) {
        for (const Node& area : OneOrMany(areas)) {
            // Anything but a map is taken as the value of `rect`, so the short and the long form
            // read alike from here on.
            const Node entry = area.IsMap() ? area : Node::Map(area).Set("rect", area);
            // The label is the material unless `kind` names another, which lets several labels
            // share one material.
            PlanPaint paint{PlanShape::Read(entry), label};
            Blocking blocks = Blocking::Nothing;
            Settings settings;
            settings.Add("kind", paint.material);
            settings.Add("on", paint.on);
            settings.Add("glow", paint.glow);
            settings.Add("blocks", blocks);
            settings.Read(Without(entry, {"rect", "round", "poly", "minus"}));
            if (blocks != Blocking::Nothing) {
                const auto covered = [&](int x, int y) { return paint.shape.Covers(x, y); };
                for (const Rect& box : FloorPlan::Cover(kColliderStep, covered))
                    plan.obstacles.push_back({box, blocks});
            }
            // Moved only now, because `covered` above still reads the shape through a reference to
            // `paint`.
            plan.paint.push_back(std::move(paint));
        }
    }
}

void LevelReader::ReadFences() {
    for (const auto& [label, runs] : source.Level()["fences"].Entries()) {
        for (const Node& run : OneOrMany(runs, 2)) {
            const Node written = run.IsMap() ? run : Node::Map(run).Set("path", run);
            std::vector<Vec2> path;
            std::string sprite;
            Blocking blocks = Blocking::Feet;
            float thickness = kFenceThickness;
            Settings settings;
            settings.Require("path", path);
            settings.Require("sprite", sprite);
            settings.Add("blocks", blocks);
            settings.Add("thickness", thickness);
            // The label goes in as `kind` beneath the written keys, so a fence is looked up by its
            // label unless the run names a kind itself.
            settings.Read(source.Resolve("fences", Merged(Node::Map().Set("kind", label), written)));

            // Each pair of neighbouring points is one straight stretch; a path of fewer than two
            // points gives nothing.
            for (std::size_t i = 1; i < path.size(); ++i) {
                const Vec2 from = path[i - 1], to = path[i];
                if (from.x != to.x && from.y != to.y) run.Fail("a fence runs along x or along y");
                const bool across = from.y == to.y;
                const Rect line = Rect::Between(from, to);
                plan.obstacles.push_back({line.Grown(thickness / 2), blocks});
                plan.shadows.push_back(line.Grown(thickness / 2));
                // Rounding up leaves no gap at the end: a stretch of 20 gives CeilToInt(2.5) = 3
                // pieces, at distances 0, 8 and 16.
                for (int step = 0; step < CeilToInt(FlatDistance(from, to) / kFenceStep); ++step) {
                    const float distance = static_cast<float>(step) * kFenceStep;
                    PlanProp& piece = plan.props.emplace_back();
                    // Counting from the lower corner makes the direction of the path irrelevant. A
                    // piece across sits at the middle of its step, hence the extra 4 in x, while
                    // one along sits at the start. Taking half the thickness off y puts the foot
                    // on the low edge of the collider.
                    piece.at = line.Min() + (across ? Vec2(distance + kFenceStep / 2, 0) : Vec2(0, distance)) -
                               Vec2(0, thickness / 2);
                    piece.sprite = Node::Scalar(sprite + (across ? "_across" : "_along"), run);
                }
            }
        }
    }
}
