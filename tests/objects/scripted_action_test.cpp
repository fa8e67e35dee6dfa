/*
 * Plays scripted actions in a small open yard and checks who comes, how they leave the road and
 * what remains after a restart. The rows of kArrivals drive both the parameterised arrival test
 * and the restart test, so a new row is picked up by both. StartYard must run first with the
 * events or objects that the actions need. Run then fires an action, and the simulation is stepped
 * before the character and event registries are read.
 */
#include "objects/events/level_event_object.h"
#include "set_piece_test.h"

namespace {

using enum ScriptedActionId;
using Role = CharacterRole;

/// A line of docs/objects.md, and whom the action then brings.
struct Arrival {
    ScriptedActionId action;
    // Key under `events` that the arrival test places at [320, 26].
    std::string label;
    Role role;
    // Compared with the rise in the role's head count, so people of that role already in the yard
    // do not matter.
    int count;
    /// Newcomers who have to be recalled first keep their vehicle waiting.
    bool vehicleWaits = false;
};

const Arrival kArrivals[] = {
    {Visitors, "traffic", Role::Visitor, 2},
    {Visitors, "road_roller", Role::Visitor, 2},
    {Visitors, "balloon", Role::Visitor, 2},
    {ArmouredVisitors, "traffic", Role::ArmouredVisitor, 1},
    {Couriers, "traffic", Role::Courier, 1},
    {Couriers, "sprayer", Role::Courier, 1},
    {InsulatedVisitors, "traffic", Role::InsulatedVisitor, 2},
    {Guards, "traffic", Role::Guard, 2},
    {Guests, "taxi", Role::Guest, 1},
    {Guests, "stork", Role::Guest, 2},
    {Customers, "shop_train", Role::Customer, 3, true},
    {Repairers, "traffic", Role::Repairer, 1},
    {Bystanders, "traffic", Role::Bystander, 3},
    {Tourists, "autogyro", Role::Tourist, 2},
    {Commuters, "traffic", Role::Commuter, 3},
    {Commuters, "tram", Role::Commuter, 3},
    {Performers, "traffic", Role::Performer, 1},
    {Parade, "traffic", Role::Extra, 4},
    {Procession, "traffic", Role::Extra, 4},
    {NightShift, "traffic", Role::Crowd, 3},
    {Delegation, "traffic", Role::Crowd, 3},
    {Apprentices, "traffic", Role::Crowd, 4},
    {Pensioners, "traffic", Role::Crowd, 3},
    {SpawnGatecrashers, "traffic", Role::Latecomer, 3},
    {SpawnStowaways, "traffic", Role::Crowd, 3},
    {Recluses, "autogyro", Role::Recluse, 2},
    {Sightseers, "tour_bus", Role::Crowd, 3},
    {Passengers, "carriage", Role::Passenger, 2, true},
};

bool AnyVehicleAbout() {
    return LevelEventRegistry::GetInstance().AnyActive(LevelEventRegistry::Present::Included);
}

class ArrivalTest : public SetPieceTest, public testing::WithParamInterface<Arrival> {};

TEST_P(ArrivalTest, OneLineBringsThemAndTheyWalkIn) {
    const Arrival& arrival = GetParam();
    StartYard("events: {" + arrival.label + ": [320, 26]}");
    const int before = CountOf(arrival.role);
    Run(arrival.action);
    // Stops at the first frame that shows anyone new, and the next line already wants the full
    // count, so a group has to arrive within one frame.
    ASSERT_TRUE(StepUntil([&] { return CountOf(arrival.role) > before; }, 720));
    EXPECT_EQ(CountOf(arrival.role) - before, arrival.count);

    // Relies on the newest character standing at the end of the registry's list.
    const CharacterPtr last = CharacterRegistry::GetAllCharacters().back();
    // Newcomers must appear near the event's point: x from 190 to 450 and y from 12 to 40. Passing
    // y 70 afterwards therefore takes a real walk up into the yard.
    EXPECT_NEAR(last->GetPosition().x, 320, 130);
    EXPECT_NEAR(last->GetPosition().y, 26, 14);
    EXPECT_TRUE(StepUntil([&] { return last->GetPosition().y > 70; }, 1200));
    if (arrival.vehicleWaits) {
        EXPECT_TRUE(AnyVehicleAbout());
    } else {
        EXPECT_TRUE(StepUntil([] { return !AnyVehicleAbout(); }, 8000));
    }
}

// Test names join action and label, so two rows with the same pair would clash.
INSTANTIATE_TEST_SUITE_P(ScriptedActions, ArrivalTest, testing::ValuesIn(kArrivals),
                         [](const auto& row) { return NameOf(row.param.action) + "_" + row.param.label; });

using ScriptedActionTest = SetPieceTest;

TEST_F(ScriptedActionTest, EachCrusherIsSetOffByItsOwnAction) {
    StartYard("objects: {works_wagon: [400, 40], floor_polisher: [400, 120], cable_drum: [460, 300]}");
    // Each unit is lined up with one object. The first two share its height, 40 and 120, and stand
    // 100 to its left; the third shares x 460 and stands 100 below.
    const std::pair<ScriptedActionId, CharacterPtr> lanes[] = {{UseSweepCrusher, AddUnit({300, 40})},
                                                               {UseSlidingCrusher, AddUnit({300, 120})},
                                                               {UseDroppingCrusher, AddUnit({460, 200})}};
    for (const auto& lane : lanes) {
        // Still alive here, so none of the crushers set off before has reached into this lane.
        EXPECT_FALSE(lane.second->state.IsDead());
        Run(lane.first);
        EXPECT_TRUE(StepUntil([&] { return lane.second->state.IsDead(); }, 600)) << NameOf(lane.first);
    }
}

TEST_F(ScriptedActionTest, ALevelsOwnLineReplacesAMemberOfTheTraffic) {
    StartYard("events: {traffic: {at: [320, 26], from: left}, limousine: [100, 50]}");
    const auto route = [](LevelEventType type) {
        return LevelEventRegistry::GetInstance().FindByType(type)->Object().Position();
    };
    // CarD takes its height from the limousine's own line, 50 rather than the 26 of the traffic,
    // and waits beyond the street's right edge at 640. CarE still follows `from: left` and so
    // starts below x 0.
    EXPECT_EQ(Vec2(route(LevelEventType::CarD)), Vec2(760, 50));
    EXPECT_LT(route(LevelEventType::CarE).x, 0);
}

TEST_F(ScriptedActionTest, ARestartWithEveryVehicleOutIsClean) {
    StartYard(R"(
events: {traffic: [320, 26], gunship: [300, 150], sprayer: [400, 150], autogyro: [200, 200], stork: [300, 300]}
cast: {targets: {kind: crowd, at: [300, 200], count: 3, tree: Dummy}}
)");
    const std::size_t cast = CharacterRegistry::GetAllCharacters().size();
    // Three different waits catch the vehicles at different stages of their run. Each round starts
    // from the level that the last restart left behind.
    for (const int frames : {130, 150, 660}) {
        // Only the action of a row counts here, so Visitors, with three rows, runs three times.
        for (const Arrival& arrival : kArrivals) Run(arrival.action);
        LevelEventRegistry::GetInstance().StartRandom(event_categories::kAlarm, {Role::Responder});
        Step(frames);
        Restart();
        EXPECT_FALSE(AnyVehicleAbout());
        EXPECT_EQ(CharacterRegistry::GetAllCharacters().size(), cast);
    }
}

}  // namespace
