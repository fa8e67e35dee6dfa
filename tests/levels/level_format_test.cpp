/*
 * Checks how level files become plans and whether the finished levels can be walked. Most tests
 * start from one small level of two rooms, to which Plan applies a few lines of changes, and then
 * look at the plan itself or at the problems CheckLevel reports. The first test instead takes each
 * real level, builds its prefab and compares the walkable cells of the plan with those of the
 * navigation grid.
 */
#include "platform/assets/resources.h"
#include "platform/navigation/nav_grid.h"
#include "session/layout/level_layouts.h"
#include "session/layout/plan/level_check.h"
#include "session/layout/plan/lighting.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The rooms are 8 units apart, from x = 200 to 208. The door at x = 204 sits in that gap and is
// the only way between them.
constexpr std::string_view kTwoRooms = R"(
mood: night
rooms:
  west: {rect: [80, 80, 200, 200], floor: planks, wall: brick}
  east: {rect: [208, 80, 320, 200], floor: planks, wall: brick}
doors: {middle: [204, 140]}
lights: {white: {at: [180, 140], radius: 90}}
props: {round_table: [120, 120], crate: [280, 160]}
cast: {player: [100, 100]}
)";

class LevelFormatTest : public GameTest {
protected:
    /// The two rooms, with changes.
    LevelPlan Plan(const std::string& changes) {
        SetContent("levels/base", kTwoRooms);
        SetContent("levels/changed", "extends: base\n" + changes);
        return LevelLayouts::LoadPlan("changed").value();
    }

    // The map is passed in separately, so the same check runs on the plan's own idea of what is
    // walkable or on a scanned grid.
    static std::vector<std::string> Problems(const LevelPlan& plan, WalkMap map) {
        std::vector<std::string> messages;
        for (const LevelProblem& problem : CheckLevel(plan, map)) messages.push_back(problem.message);
        return messages;
    }
};

TEST_F(LevelFormatTest, EveryLevelCanBeWalkedWithItsMachinesInPlace) {
    Resources& resources = Resources::GetInstance();
    // Without this, an empty list would let the loop below pass with nothing checked.
    ASSERT_THAT(resources.List("levels"), testing::Contains("canteen"));
    for (const std::string& name : resources.List("levels")) {
        SCOPED_TRACE(name);
        const LevelPlan plan = LevelLayouts::LoadPlan(name).value();
        const Ref<GameObject> layout = GameObject::Instantiate(*resources.LoadPrefab("levels/" + name));
        const Ref<NavGrid> grid = NavGrid::Active();
        const auto walkable = [&](Vec2 point) { return grid->IsWalkable(NavGrid::CellAt(point)); };

        const WalkMap planned(plan);
        // This comparison has to come before the machines are placed, because they would block
        // cells of the grid that the preview leaves open.
        for (int cell = 0; cell < NavGrid::kCells; ++cell) {
            ASSERT_EQ(planned.IsWalkable(NavGrid::CentreOf(cell)), grid->IsWalkable(cell))
                << "the preview is wrong in cell " << cell;
        }

        for (const PlanObject& object : plan.objects) {
            if (object.outOfReach) continue;
            const Ref<GameObject> machine =
                GameObject::Instantiate(*resources.LoadPrefab("objects/" + object.Prefab()), layout);
            machine->SetPosition({object.at, 0});
            machine->SetLocalScale({object.IsFlipped() ? -1 : 1, 1, 1});
        }
        // The grid has to be scanned again, or the machines just placed would not stand in
        // anyone's way.
        grid->Scan();
        EXPECT_THAT(Problems(plan, WalkMap(walkable)), IsEmpty());
        // The next pass asks for the active grid again, so this layout has to be gone by then.
        layout->DestroyImmediate();
    }
}

TEST_F(LevelFormatTest, WallsGrowRoundRoomsAndStopLightExceptAtDoors) {
    const LevelPlan plan = Plan("");
    // West ends at y = 200. Above it the face of the wall covers 200 to 223, the cap starts at
    // 224, and from 232 there is nothing. The doorway centred on y = 140 is open at 128 but not at
    // 127.
    const std::pair<Vec2, Surface> cases[] = {
        {{100, 199}, Surface::Floor}, {{100, 200}, Surface::Face},    {{100, 223}, Surface::Face},
        {{100, 224}, Surface::Cap},   {{100, 232}, Surface::Void},    {{100, 79}, Surface::Cap},
        {{100, 71}, Surface::Facade}, {{204, 128}, Surface::Doorway}, {{204, 127}, Surface::Cap},
    };
    for (const auto& [point, surface] : cases)
        EXPECT_EQ(plan.floor.At(point).surface, surface) << point.x << " " << point.y;

    const Lighting lighting(plan);
    // Both points lie within the radius of 90. The line to (220, 140) runs through the door, while
    // the one to (212, 175) crosses the gap at about y = 162 to 171, where there is wall.
    EXPECT_GT(lighting.From(plan.lights[0], 220, 140).x, 0);
    EXPECT_EQ(lighting.From(plan.lights[0], 212, 175).x, 0);
}

TEST_F(LevelFormatTest, AReturnVisitReplacesByLabelAndKeepsTheRestOfARoom) {
    // East changes only its floor and keeps its rectangle. The tilde removes the crate, and the
    // table's label moves the old table instead of adding a second.
    const LevelPlan plan =
        Plan("rooms: {east: {floor: ice}}\nprops: {crate: ~, round_table: {at: [260, 120], flip: true}}");
    EXPECT_EQ(plan.floor.Rooms()[1].floor.Text(), "ice");
    EXPECT_EQ(plan.floor.At(300, 100).surface, Surface::Floor);
    ASSERT_EQ(plan.props.size(), 1U);
    // The base lists no spots, so both come with the table. Since it is flipped, the first lies to
    // the right of its centre.
    ASSERT_EQ(plan.spots.size(), 2U);
    EXPECT_GT(plan.spots[0].at.x, 260);
    EXPECT_FALSE(plan.HasRoomFor({260, 124}, 1));
    EXPECT_TRUE(plan.HasRoomFor({120, 124}, 1));
}

TEST_F(LevelFormatTest, AScatteredCrowdStandsFreeInItsRoomAndHasNoTwins) {
    const LevelPlan plan = Plan("cast: {crowd: {room: east, count: 10}}");
    std::set<std::string> bodies;
    for (const PlanCast& group : plan.cast) {
        if (group.role != CharacterRole::Crowd) continue;
        EXPECT_EQ(plan.floor.At(group.at).room, 1);
        // The set drops equal bodies, so ten entries for ten people mean that no two look the
        // same.
        for (const Node& body : group.bodies) bodies.insert(body.Text());
    }
    EXPECT_EQ(bodies.size(), 10U);
    EXPECT_THAT(Problems(plan, WalkMap(plan)), IsEmpty());
}

TEST_F(LevelFormatTest, TheCheckFindsWhatIsCutOffOrWalledIn) {
    // Without the door nothing in the east can be reached from the player at [100, 100].
    const std::string shut = "doors: {middle: ~}\n";
    const std::pair<std::string, std::string> cases[] = {
        {shut + "spots: {spot: [260, 100]}", "Spot at [260, 100] cannot be reached"},
        {shut + "objects: {boiler: [260, 100]}", "boiler at [260, 100] cannot be reached"},
        {shut + "cast: {crowd: [260, 100]}", "spawns where the player cannot get"},
        {"cast: {crowd: {at: [196, 100], count: 2}}", "can spawn inside something"},
        {"events: {wardens: [300, 20]}", "stops where nobody can walk"},
        {"cast: {player: ~}", "has no player"},
    };
    for (const auto& [changes, problem] : cases) {
        const LevelPlan plan = Plan(changes);
        EXPECT_THAT(Problems(plan, WalkMap(plan)), ElementsAre(HasSubstr(problem))) << changes;
    }
    // The second spot can be reached in the west, and its waypoint lies beyond the wall. That
    // alone opens the shut room to the check.
    const LevelPlan vault = Plan(shut + "spots: {spot: [[260, 100], {at: [180, 100], waypoint: [220, 100]}]}");
    EXPECT_THAT(Problems(vault, WalkMap(vault)), IsEmpty());

    // A passage leads wherever its prefab puts its far end.
    SetContent("prefabs/objects/linked", R"(
prefabs:
  east: {extends: objects/manhole, children: {ExitB: {at: [140, -7]}}}
  into_the_wall: {extends: objects/manhole, children: {ExitB: {at: [84, -7]}}}
)");
    const std::string manhole = shut + "spots: {spot: [260, 100]}\nobjects: {manhole: {at: [120, 100], prefab: linked/";
    const LevelPlan passage = Plan(manhole + "east}}");
    EXPECT_THAT(Problems(passage, WalkMap(passage)), IsEmpty());
    const LevelPlan walled = Plan(manhole + "into_the_wall}}");
    EXPECT_THAT(Problems(walled, WalkMap(walled)), ElementsAre(HasSubstr("Spot at [260, 100] cannot be reached"),
                                                               HasSubstr("exit at [204, 93] is blocked")));
}

TEST_F(LevelFormatTest, AMistakeIsReportedAtItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"prop: {}", "unknown key 'prop'"},
        {"props: {tabel: [1, 2]}", "'tabel' is none of the known props"},
        {"props: {crate: {at: [1, 2], flipped: true}}", "flipped"},
        {"props: {crate: {room: attic, count: 2}}", "unknown room 'attic'"},
        {"doors: {side: [140, 140]}", "a door has to be in a wall"},
        {"paint: {rug: [9, 9, 1, 1]}", "[left, bottom, right, top]"},
    };
    for (const auto& [changes, problem] : cases) {
        // Plan is wrapped in a lambda because the matcher has to make the call itself to catch
        // what it throws. One message must give both the place and the reason.
        EXPECT_THAT([&] { Plan(changes); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(":2: "), HasSubstr(problem))))
            << changes;
    }
}

}  // namespace
