/*
 * Checks that whoever sets off a machine can live through it. For a level, the suite lists the
 * usable machines by name and place, then for each one restarts the level, puts the player at the
 * reachable spot nearest the harm, presses the use key and steps on while watching for death.
 * Standing still is tried first and running away second, and surviving one of the two is enough. A
 * last test covers the coolant leak by itself.
 */
#include <fmt/core.h>

#include "characters/character.h"
#include "characters/character_registry.h"
#include "drive/bots/playing_bot.h"
#include "objects/base/usable_object.h"
#include "objects/base/usable_object_factory.h"
#include "objects/kinds/passages.h"
#include "platform/input/input.h"
#include "session/layout/level_layouts.h"
#include "session/level_ids.h"
#include "session/level_scene.h"
#include "session/level_session.h"
#include "session/profile/player_profile.h"
#include "support/play_test.h"

namespace {

/// Long enough for the slowest fuse of any machine to burn down.
constexpr int kAftermath = 600;

/// Runs from where the machine does its work, to the furthest place it can get to within a few steps.
class Runaway final : public PlayingBot {
public:
    explicit Runaway(Vec2 danger) : danger(danger) {}

private:
    Plan Think(const Character& player, NavGrid& grid) override {
        constexpr float kHowFar = 160;
        // Spread again on each call, since the way has to start from where the player stands now.
        field.Spread(grid, std::array{Vec2(player.GetPosition())});
        // The goal is chosen on the first call and kept. Choosing again would measure the 160 from
        // wherever the bot has got to and push the goal ahead of it. The bot's own cell is the
        // first candidate, so there is a goal even if no other cell is further from the danger.
        if (!goal) {
            goal = grid.NearestWalkable(player.GetPosition());
            for (int cell = 0; cell < NavGrid::kCells; ++cell) {
                const auto further = [&](int one, int other) {
                    return FlatDistance(NavGrid::CentreOf(one), danger) >
                           FlatDistance(NavGrid::CentreOf(other), danger);
                };
                if (field.Cost(cell) <= kHowFar && further(cell, *goal)) goal = cell;
            }
        }
        return Plan{.way = field.WayTo(*goal), .run = true};
    }

    Vec2 danger;
    WalkField field;
    std::optional<int> goal;
};

// Name and place identify a machine across relaunches, where a Ref to the old object would be of
// no use. Machines of the same name are told apart by place.
struct Machine {
    std::string name;
    Vec2 at;
};

class EveryMachine : public PlayTest, public testing::WithParamInterface<int> {
protected:
    static std::vector<Ref<UsableObject>> UsableNow() {
        std::vector<Ref<UsableObject>> found;
        for (const Ref<UsableObject>& object : UsableObjectFactory::GetInstance().GetAll()) {
            if (object && object->levelObject && object->IsUsable()) found.push_back(object);
        }
        return found;
    }

    /// Where the level's plan puts what runs by itself, out of everybody's reach.
    static std::vector<Vec2> OutOfReach(int level) {
        const PlayerProfile profile;
        const std::string layout = LevelScene::GetLayoutPrefab(profile.GetRecord(level).GetSceneCode());
        // Takes what follows the first slash. Without a slash find gives npos, adding 1 wraps to
        // 0, and the whole name is kept. If no plan comes back, value() throws.
        const LevelPlan plan = LevelLayouts::LoadPlan(layout.substr(layout.find('/') + 1)).value();
        std::vector<Vec2> found;
        for (const PlanObject& object : plan.objects) {
            if (object.outOfReach) found.push_back(object.at);
        }
        return found;
    }

    static Ref<UsableObject> Find(const Machine& machine) {
        for (const Ref<UsableObject>& object : UsableNow()) {
            if (object->levelObject->Name() == machine.name && FlatDistance(object->GetPosition(), machine.at) < 1)
                return object;
        }
        return nullptr;
    }

    /// The place the player can get to, and use the machine from, that is nearest to where it does its harm.
    std::optional<Vec2> WorstPlaceToUse(const Ref<UsableObject>& object) {
        constexpr float kSearch = 40;
        const CharacterPtr& player = CharacterRegistry::GetPlayer();
        NavGrid& grid = *NavGrid::Active();
        // On foot or by a passage; the level check makes sure that each passage can be got at.
        std::vector<Vec2> starts{player->GetPosition()};
        for (const Ref<UsableObject>& other : UsableNow()) {
            if (const Ref<PassageBase> passage = other.As<PassageBase>()) {
                for (const Vec2& exit : passage->GetExits()) starts.push_back(exit);
            }
        }
        WalkField field;
        field.Spread(grid, starts);
        const Vec2 use = object->GetUsePoint();
        const Vec2 harm = object->GetEmitPoint();
        std::vector<Vec2> places;
        for (int cell = 0; cell < NavGrid::kCells; ++cell) {
            const Vec2 middle = NavGrid::CentreOf(cell);
            if (field.Cost(cell) < WalkField::kUnreachable && FlatDistance(middle, use) < kSearch)
                places.push_back(middle);
        }
        // Nearest to the harm first, so the first spot that lights the object up is the worst one.
        std::ranges::sort(places, {}, [&](Vec2 place) { return FlatDistance(place, harm); });
        for (const Vec2& place : places) {
            // The player is really moved, and two steps let the highlight follow. On success the
            // player is left standing there, which Survives relies on when it presses the key.
            player->SetPosition(place.x, place.y, player->GetPosition().z);
            Step(2);
            if (object->highlighted) return place;
        }
        return std::nullopt;
    }

    /// Whether the player lives through using it, standing still or getting away.
    bool Survives(int level, const Machine& machine, bool getsAway, std::string& story) {
        Relaunch();
        StartLevel(level);
        const Ref<UsableObject> object = Find(machine);
        if (!object) {
            story = "it is not there on a second start";
            return false;
        }
        const std::optional<Vec2> place = WorstPlaceToUse(object);
        if (!place) {
            story = "the player can reach it from nowhere";
            return false;
        }
        const Vec2 harm = object->GetEmitPoint();
        // The press is pushed first and takes effect in the step after it, on the object that
        // WorstPlaceToUse left highlighted.
        Input::PushKeyPress(Key::Space);
        Step();
        Runaway runaway(harm);
        const CharacterPtr& player = CharacterRegistry::GetPlayer();
        // A session that ends without the player's death also leaves the loop, and counts as
        // survival.
        for (int frame = 0; frame < kAftermath && !LevelSession::Instance().ended; ++frame) {
            if (getsAway) runaway.Act();
            Step();
            if (player->state.IsDead()) {
                story = fmt::format("used from [{}, {}], dead in frame {}{}", place->x, place->y, frame,
                                    getsAway ? " while running away" : "");
                return false;
            }
        }
        runaway.LetGo();
        return true;
    }
};

INSTANTIATE_TEST_SUITE_P(Campaign, EveryMachine, testing::Range(0, level_ids::kLast + 1));

TEST_P(EveryMachine, LetsItsUserGetAway) {
    const int level = GetParam();
    if (kSlowBuild && level % 4 != 0) GTEST_SKIP() << "every fourth level is enough here";
    Relaunch();
    StartLevel(level);
    const std::vector<Vec2> outOfReach = OutOfReach(level);
    std::vector<Machine> machines;
    for (const Ref<UsableObject>& object : UsableNow()) {
        const Vec2 at = object->GetPosition();
        // An object within 2 units of a planned out-of-reach position is taken to be that one and
        // left out, as the player could not get to it.
        if (std::ranges::none_of(outOfReach, [at](Vec2 placed) { return FlatDistance(placed, at) < 2; }))
            machines.push_back({object->levelObject->Name(), at});
    }
    ASSERT_FALSE(machines.empty());

    for (const Machine& machine : machines) {
        SCOPED_TRACE(fmt::format("{} at [{}, {}]", machine.name, machine.at.x, machine.at.y));
        std::string story;
        // The second run happens only if the first one failed, and the message then gives both
        // stories.
        if (Survives(level, machine, false, story)) continue;
        std::string flight;
        EXPECT_TRUE(Survives(level, machine, true, flight)) << story << "; " << flight;
    }
}

/// A level's machines are made before its player, and a leak still spares whoever set it off.
TEST_F(PlayTest, TheCoolantLeakSparesThePlayerWhoStaysBesideIt) {
    const PlayerProfile profile;
    int level = 0;
    // The bound is tested before the record is looked up. If no layout matches, level ends one
    // past the last, and the check below stops the test.
    while (level <= level_ids::kLast &&
           LevelScene::GetLayoutPrefab(profile.GetRecord(level).GetSceneCode()).find("cold_store") == std::string::npos)
        ++level;
    ASSERT_LE(level, level_ids::kLast);
    StartLevel(level);
    Ref<UsableObject> tank;
    for (const Ref<UsableObject>& object : UsableObjectFactory::GetInstance().GetAll()) {
        if (object && object->levelObject && object->levelObject->Name() == "coolant_tank") tank = object;
    }
    ASSERT_TRUE(tank);
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    const Vec2 leak = tank->GetEmitPoint();
    player->SetPosition(leak.x, leak.y, player->GetPosition().z);
    tank->Use();
    Step(kAftermath);
    EXPECT_FALSE(player->state.IsDead());
    // Shows that the tank did go off, so the player did not survive for want of a leak.
    EXPECT_TRUE(tank->IsUsedUp());
}

}  // namespace
