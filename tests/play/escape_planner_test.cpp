#include "drive/bots/escape_planner.h"
#include "characters/rooms/level_map.h"
#include "objects/base/usable_object_factory.h"
#include "objects/kinds/passages.h"
#include "support/play_test.h"

namespace {

/// The cold store in the blizzard: its ice house is sealed, with a door and a hatch for the player and an airlock
/// for the staff.
constexpr int kColdStoreReturn = 20;

class EscapePlannerTest : public PlayTest {
protected:
    /// Where a passage comes out on the far side from `mouth`, if `mouth` is one of its ends.
    static std::optional<Vec2> FarSide(const PassageBase& passage, Vec2 mouth) {
        const std::array<Vec2, 2> exits = passage.GetExits();
        for (std::size_t side = 0; side < exits.size(); ++side) {
            if (FlatDistance(exits[side], mouth) < 2 * NavGrid::kCellSize) return exits[1 - side];
        }
        return std::nullopt;
    }
    /// Whether some passage at `mouth` leads out of the sealed room.
    static bool IsWayOut(Vec2 mouth) {
        return std::ranges::any_of(UsableObjectFactory::GetInstance().GetAll(), [mouth](const Ref<UsableObject>& it) {
            const Ref<PassageBase> passage = it.As<PassageBase>();
            const std::optional<Vec2> end = passage ? FarSide(*passage, mouth) : std::nullopt;
            return end && !LevelMap::IsSealedRoomAt(*end);
        });
    }
};

}  // namespace

TEST_F(EscapePlannerTest, NeverLeadsIntoASealedRoomThatAWardenEntersByTheStaffsOwnWay) {
    StartLevel(kColdStoreReturn);
    const EscapePlanner planner(*NavGrid::Active());
    const std::vector<float> toll(NavGrid::kCells);
    struct Case {
        Vec2 player;
        Vec2 pursuer;
    };
    // Outside the ice house's door, and outside its hatch, with a Warden coming from the hall, the road or the west.
    for (const Case& chase : {Case{{240, 252}, {343, 103}}, Case{{240, 252}, {330, 30}}, Case{{110, 252}, {60, 150}}}) {
        SCOPED_TRACE(testing::Message() << "from " << chase.player.x << "," << chase.player.y);
        ASSERT_FALSE(LevelMap::IsSealedRoomAt(chase.player));
        const EscapePlanner::Route route = planner.Plan(chase.player, chase.pursuer, 0, 560, toll);
        ASSERT_FALSE(route.way.empty());
        const Vec2 end = route.way.front();
        // Crossing the room to its hatch is a way through; staying in it, or going in by the hatch, is not.
        EXPECT_TRUE(!LevelMap::IsSealedRoomAt(end) || IsWayOut(end)) << end.x << "," << end.y;
        if (const Ref<PassageBase> passage = route.passage.As<PassageBase>()) {
            const std::optional<Vec2> exit = FarSide(*passage, end);
            ASSERT_TRUE(exit);
            EXPECT_FALSE(LevelMap::IsSealedRoomAt(*exit)) << exit->x << "," << exit->y;
        }
    }
}
