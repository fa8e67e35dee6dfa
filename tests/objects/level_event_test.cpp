/*
 * Drives the level's vehicles through their cycle: idle at home, on the way in, present while
 * their crew is out, leaving, and idle again. The fixture registers a vehicle with a route of its
 * own, a test starts it through the registry by category, and FramesUntil steps the game to the
 * state wanted. Crew are mostly unlinked by hand, which counts as being done and lets the vehicle
 * go. The later tests look at what single kinds do on the way, such as crushing, tilting, shooting
 * or washing.
 */
#include "characters/actions/character_actions.h"
#include "characters/character_registry.h"
#include "characters/spawners/spawn_record_behaviour.h"
#include "npc/brain/npc_brain.h"
#include "objects/events/level_event_object.h"
#include "objects/kinds/flag_alpha_sprite.h"
#include "platform/assets/node.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/services/key_value_store.h"
#include "session/level_session.h"
#include "support/arena_test.h"

namespace {

using enum LevelEventState;

// StartRandom picks among the idle events of a category, so a test with two vehicles puts the
// second in the next category when it needs to know which one will start.
constexpr int kCategory = 5;
constexpr Vec2 kHome{720, 60};
constexpr Vec2 kStop{300, 60};

class LevelEventTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        StartArena();
    }

    static LevelEventRegistry& Registry() { return LevelEventRegistry::GetInstance(); }

    /// On a route from right to left.
    static Ref<LevelEventObject> AddEvent(const std::string& prefab, LevelEventType type, int category = kCategory,
                                          bool mirrored = false) {
        // Makes a bare object to serve as a route point, as routes refer to objects and not to
        // coordinates.
        const auto point = [](Vec2 at) {
            const Ref<GameObject> object = GameObject::Create("Point");
            object->SetPosition(Vec3(at, 0));
            return object;
        };
        const auto route = GameObject::Create("Route")->AddComponent<SpawnRecordBehaviour>();
        // The vehicle waits at the anchor point between runs and halts at the start point, so
        // kHome and kStop are the places the tests compare with. The end point lies beyond the
        // stop, at x -100.
        route->anchorPoint = point(kHome);
        route->startPoint = point(kStop);
        route->endPoint = point({-100, 60});
        route->extraFlag = mirrored;
        Registry().Spawn({.name = prefab, .type = type, .categories = {category}, .routes = {route}});
        // Looks the event up by type after spawning. If the type was registered before, the
        // earlier event comes back and not a new one.
        return Registry().FindByType(type);
    }

    /// How many frames it takes; -1 for never.
    int FramesUntil(const Ref<LevelEventObject>& event, LevelEventState state) {
        // Looks before it steps, so a state already reached gives 0. A caller that ignores the
        // result is only waiting, and would go on after 800 frames even if the state never came.
        for (int frames = 0; frames < 800; ++frames, Step()) {
            if (event->GetState() == state) return frames;
        }
        return -1;
    }
};

TEST_F(LevelEventTest, EveryVehicleComesLetsItsCrewOutLeavesAndComesAgain) {
    // The role is what the run is asked to bring. The frame counts run from the start until the
    // vehicle is present, and from the moment it begins to leave until it is idle.
    struct Vehicle {
        std::string prefab;
        LevelEventType type;
        CharacterRole role;
        int framesIn, framesOut;
    };
    using enum LevelEventType;
    const Vehicle vehicles[] = {
        {"warden_van", WardenVan, CharacterRole::Responder, 180, 60},
        {"hauler_truck", HaulerTruck, CharacterRole::Bearer, 180, 60},
        {"stilt_walker", Walker, CharacterRole::Visitor, 210, 180},
        {"autogyro", Glider, CharacterRole::Recluse, 270, 150},
        {"pavement_lift", Hatch, CharacterRole::Crowd, 68, 68},
        {"sky_crane", DropShip, CharacterRole::Guard, 650, 300},
        {"cleanup_tanker", CleanupTanker, CharacterRole::InsulatedVisitor, 180, 60},
        {"tram", Tram, CharacterRole::Visitor, 120, 60},
        {"elephant", WalkerAlt, CharacterRole::Extra, 210, 180},
        {"taxi", CarA, CharacterRole::Guest, 180, 60},
        {"oil_float", CarB, CharacterRole::Courier, 180, 60},
        {"armoured_car", CarC, CharacterRole::ArmouredVisitor, 180, 60},
        {"limousine", CarD, CharacterRole::Crowd, 180, 60},
        {"stork", GliderInFront, CharacterRole::Guest, 270, 150},
        {"school_bus", CarE, CharacterRole::Crowd, 180, 60},
        {"jalopy", Jalopy, CharacterRole::Performer, 300, 300},
        {"charabanc", CarF, CharacterRole::Crowd, 180, 60},
        {"shop_train", CarG, CharacterRole::Customer, 180, 60},
        {"mole", HatchAlt, CharacterRole::Commuter, 90, 68},
        {"road_roller", RoadRoller, CharacterRole::Repairer, 180, 60},
        {"tour_bus", CarH, CharacterRole::Crowd, 180, 60},
        {"carriage", Carriage, CharacterRole::Passenger, 360, 360},
        {"sprayer", Sprayer, CharacterRole::Courier, 700, 300},
        {"balloon", Balloon, CharacterRole::Repairer, 520, 60},
        {"search_ship", SearchShip, CharacterRole::Responder, 700, 300},
        {"gunship", Gunship, CharacterRole::Responder, 120, 60},
    };
    // A new vehicle type fails here until it gets a row in the table.
    ASSERT_EQ(std::size(vehicles), EnumValues<LevelEventType>().size());
    for (const Vehicle& vehicle : vehicles) {
        SCOPED_TRACE(vehicle.prefab);
        const Ref<LevelEventObject> event = AddEvent(vehicle.prefab, vehicle.type);
        // The second run shows that the vehicle is back at home and ready to start again.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(Vec2(event->Object().Position()), kHome);
            ASSERT_EQ(Registry().StartRandom(kCategory, {vehicle.role}), event);
            // The only event of the category is already under way, so there is nothing left to
            // start.
            EXPECT_FALSE(Registry().StartRandom(kCategory, {vehicle.role}));
            EXPECT_NEAR(FramesUntil(event, Present), vehicle.framesIn, 2);
            // The two hatches open where they are, so they are present at home and not at the
            // stop.
            const bool staysPut = vehicle.type == Hatch || vehicle.type == HatchAlt;
            EXPECT_EQ(Vec2(event->Object().Position()), staysPut ? kHome : kStop);
            ASSERT_FALSE(event->GetReleased().empty());

            // With its crew still about, the vehicle must stay. Once they are unlinked it has up
            // to 11 frames to notice, and a lower bound of 0 rules out the -1 of a wait that ran
            // out.
            Step(11);
            EXPECT_EQ(event->GetState(), Present);
            for (const CharacterPtr& crew : event->GetReleased()) CharacterRegistry::UnlinkCharacter(crew);
            EXPECT_THAT(FramesUntil(event, Leaving), testing::AllOf(testing::Ge(0), testing::Le(11)));
            EXPECT_NEAR(FramesUntil(event, Idle), vehicle.framesOut, 2);
        }
        // The next vehicle uses the same category, where StartRandom could otherwise pick this one
        // again.
        Registry().RemoveEvent(event);
    }
}

TEST_F(LevelEventTest, DepartureRulesCountWhoIsDone) {
    const Ref<LevelEventObject> taxi = AddEvent("taxi", LevelEventType::CarA);
    // The number is how many of three fares must be done. The count of 2 is given to all the rules
    // alike, but only CountDone goes by it: one is enough for AnyDone, and AllDone waits for the
    // third.
    const std::pair<DepartureRule, int> rules[] = {
        {DepartureRule::AnyDone, 1}, {DepartureRule::CountDone, 2}, {DepartureRule::AllDone, 3}};
    for (const auto& [rule, needed] : rules) {
        SCOPED_TRACE(NameOf(rule));
        Registry().StartRandom(kCategory, EventTags(3, CharacterRole::Guest))->SetDeparture(rule, 2);
        FramesUntil(taxi, Present);
        const CharacterList fares = taxi->GetReleased();
        ASSERT_EQ(fares.size(), 3);
        for (int done = 0; done < needed; ++done) {
            // Checked before each fare is taken away, so a taxi that left one too early would be
            // caught.
            EXPECT_EQ(taxi->GetState(), Present);
            CharacterRegistry::UnlinkCharacter(fares[done]);
            // Long enough for the taxi to notice that a fare is done, which takes up to 11 frames
            // in the test above.
            Step(12);
        }
        EXPECT_EQ(taxi->GetState(), Leaving);
        // Clears away the fares the rule did not need, so that none are left over for the next
        // round.
        for (const CharacterPtr& fare : fares) CharacterRegistry::UnlinkCharacter(fare);
        FramesUntil(taxi, Idle);
    }
}

TEST_F(LevelEventTest, ACallerThatStartsEventsWithOneListKeepsItAndEveryRunBringsItsCrew) {
    const Ref<LevelEventObject> taxi = AddEvent("taxi", LevelEventType::CarA);
    const Ref<LevelEventObject> bus = AddEvent("school_bus", LevelEventType::CarE, kCategory + 1);
    // One list names the crew of both vehicles. If a run used up the tags it matched, the second
    // call or the second round would bring nobody out.
    const EventTags tags{CharacterRole::Guest, CharacterRole::Crowd};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Registry().StartRandom(kCategory, tags);
        Registry().StartRandom(kCategory + 1, tags);
        ASSERT_GE(FramesUntil(taxi, Present), 0);
        ASSERT_GE(FramesUntil(bus, Present), 0);
        EXPECT_EQ(tags.size(), 2);
        EXPECT_FALSE(taxi->GetReleased().empty());
        EXPECT_FALSE(bus->GetReleased().empty());
        for (const auto& event : {taxi, bus}) {
            for (const CharacterPtr& crew : event->GetReleased()) CharacterRegistry::UnlinkCharacter(crew);
            ASSERT_GE(FramesUntil(event, Idle), 0);
        }
    }
}

TEST_F(LevelEventTest, AVehicleRemovedOnItsWayInIsGoneForGood) {
    const Ref<LevelEventObject> taxi = AddEvent("taxi", LevelEventType::CarA);
    // Taken before the start, so a passenger who got out of the removed taxi would show up as one
    // too many.
    const int characters = static_cast<int>(CharacterRegistry::GetAllCharacters().size());
    Registry().StartRandom(kCategory, {CharacterRole::Guest});
    // A taxi needs about 180 frames to arrive, so at 60 it is on the road. The 400 frames that
    // follow go well past its arrival.
    Step(60);
    Registry().Remove(LevelEventType::CarA);
    Step(400);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
    EXPECT_EQ(static_cast<int>(CharacterRegistry::GetAllCharacters().size()), characters) << "nobody got out";
}

TEST_F(LevelEventTest, ATimedDepartureWaitsForTheArrivalStandsStillInAPauseAndLastsOneRun) {
    const Ref<LevelEventObject> taxi = AddEvent("taxi", LevelEventType::CarA);
    Registry().StartRandom(kCategory, {})->SetDeparture(DepartureRule::Timed, 150);
    // The taxi is present only after about 180 frames, so 150 run out while it is still on the
    // road. It leaves at 300, twice the time given, and neither at 150 nor at 330.
    EXPECT_EQ(FramesUntil(taxi, Leaving), 300);
    FramesUntil(taxi, Idle);

    // Started without a rule, the next run goes back to leaving soon after arrival, since nobody
    // got out whom it would wait for.
    Registry().StartRandom(kCategory, {});
    EXPECT_NEAR(FramesUntil(taxi, Leaving), 190, 10);
    FramesUntil(taxi, Idle);

    Registry().StartRandom(kCategory, {})->SetDeparture(DepartureRule::Timed, 250);
    FramesUntil(taxi, Present);
    // The taxi is already present when the pause begins, so after 800 frames only the pause can
    // have held it.
    Press(Key::Escape);
    EXPECT_EQ(FramesUntil(taxi, Leaving), -1);
}

TEST_F(LevelEventTest, ANameFilterHoldsOnlyForTheEventThatWasChosen) {
    // The same prefab under two types, as a type is registered once. Both share a category, so the
    // second start gets whichever taxi the first did not.
    const LevelEventList taxis{AddEvent("taxi", LevelEventType::CarA), AddEvent("taxi", LevelEventType::CarB)};
    const auto filtered = Registry().StartRandom(kCategory, {CharacterRole::Guest}, "SomebodyElse");
    const auto plain = Registry().StartRandom(kCategory, {CharacterRole::Guest});
    // Both taxis set off in the same frame on like routes, so one wait serves for the two.
    FramesUntil(plain, Present);
    EXPECT_TRUE(filtered->GetReleased().empty());
    EXPECT_EQ(plain->GetReleased().size(), 1);
}

TEST_F(LevelEventTest, TheAlarmIsBusyUntilTheVanIsHomeAndATypeIsTakenOnce) {
    using Waiting = LevelEventRegistry::Present;
    const Ref<LevelEventObject> van = AddEvent("warden_van", LevelEventType::WardenVan, event_categories::kAlarm);
    // The type is already taken, so what comes back is the van and not a taxi.
    EXPECT_EQ(AddEvent("taxi", LevelEventType::WardenVan), van);
    EXPECT_FALSE(Registry().IsCategory0Busy());

    Registry().StartRandom(event_categories::kAlarm, {CharacterRole::Responder});
    Registry().TriggerByKey(LevelEventType::WardenVan);
    // While the van is on its way it counts as active even with present ones left out. Once it has
    // arrived only the inclusive question finds it.
    EXPECT_TRUE(Registry().AnyActive(Waiting::Excluded));
    FramesUntil(van, Present);
    EXPECT_FALSE(Registry().AnyActive(Waiting::Excluded));
    EXPECT_TRUE(Registry().AnyActive(Waiting::Included));

    // Tells the van to go. From here it no longer counts as active in either sense, but the
    // category remains busy until it is back home.
    Registry().NotifyCategory(event_categories::kAlarm);
    EXPECT_FALSE(Registry().AnyActive(Waiting::Included));
    EXPECT_TRUE(Registry().IsCategory0Busy());
    FramesUntil(van, Idle);
    EXPECT_FALSE(Registry().IsCategory0Busy());
}

TEST_F(LevelEventTest, WhoeverLiesInTheRoadIsRunOverExceptByTheCarriageAndAircraft) {
    const std::tuple<std::string, LevelEventType, bool> vehicles[] = {
        {"carriage", LevelEventType::Carriage, false},     {"stork", LevelEventType::GliderInFront, false},
        {"balloon", LevelEventType::Balloon, false},       {"taxi", LevelEventType::CarA, true},
        {"road_roller", LevelEventType::RoadRoller, true},
    };
    for (const auto& [prefab, type, kills] : vehicles) {
        // The sleeper lies 10 above the line from kHome to kStop, between the two, so a vehicle on
        // the ground passes over it before it halts. It is knocked out so that it does not walk
        // off.
        const CharacterPtr sleeper = AddUnit({400, 50});
        sleeper->brain->KnockOutFor(1000);
        const Ref<LevelEventObject> event = AddEvent(prefab, type);
        Registry().StartRandom(kCategory, {});
        FramesUntil(event, Present);
        EXPECT_EQ(sleeper->state.IsDead(), kills) << prefab;
        CharacterRegistry::UnlinkCharacter(sleeper);
        // Empties the category, so the next start can only choose the next vehicle.
        Registry().Clear();
    }
}

TEST_F(LevelEventTest, TheTramShowsItsBoardAndTripsTheSignal) {
    // An ordinary trap takes the signal's part: the tram finds it by its text and uses it, on the
    // thirtieth frame, long before it halts at about 120.
    const Ref<UsableObject> signal = UsableObjectFactory::GetInstance().Spawn(
        {.prefabName = "oil_urn", .type = ObjectType::InstantLethalTrap, .text = "TramSignal", .position = {60, 300}});
    const Ref<LevelEventObject> tram = AddEvent("tram", LevelEventType::Tram);
    Registry().StartRandom(kCategory, {CharacterRole::Visitor});
    EXPECT_TRUE(tram->Object().FindPath("Mirror/Visitors")->ActiveSelf());
    EXPECT_FALSE(tram->Object().FindPath("Mirror/Bearers")->ActiveSelf());
    Step(29);
    EXPECT_TRUE(signal->IsUsable());
    Step();
    EXPECT_TRUE(signal->IsUsedUp());

    // The board sits under the child that stays unmirrored, so it reads the right way on either route.
    const Ref<LevelEventObject> gunship = AddEvent("gunship", LevelEventType::Gunship, kCategory + 1, true);
    Registry().StartRandom(kCategory + 1, {CharacterRole::Responder});
    const Ref<GameObject> board = gunship->Object().FindPath("Mirror/Responders");
    EXPECT_TRUE(board->ActiveInHierarchy());
    // A negative scale would show the lettering back to front.
    EXPECT_GT(board->WorldScale().x, 0);
}

TEST_F(LevelEventTest, TheTankerWashesThePlayersSolventAwayAsItLeaves) {
    const Ref<LevelEventObject> tanker = AddEvent("cleanup_tanker", LevelEventType::CleanupTanker);
    Player()->GetActions().AddAndShow(ActionKind::Solvent);
    Press(Key::F);
    Step(30);
    // The player has laid the solvent by key, so the object it left is looked up by type.
    const Ref<UsableObject> spill = UsableObjectFactory::GetInstance().FindByTypeId(ObjectType::DelayedHazardEmitter);
    ASSERT_TRUE(spill);
    Registry().StartRandom(kCategory, {});
    ASSERT_GT(FramesUntil(tanker, Leaving), 0);
    // The spill is still there when the tanker sets off; it must go during the drive away and not
    // on arrival.
    EXPECT_TRUE(spill->levelObject->ActiveSelf());
    Step(400);
    EXPECT_FALSE(spill->levelObject->ActiveSelf());
    EXPECT_FALSE(Player()->state.IsDead());
}

TEST_F(LevelEventTest, AFlierTiltsOnItsWayAndLandsLevelOnItsPathPoint) {
    const Ref<LevelEventObject> autogyro = AddEvent("autogyro", LevelEventType::Glider);
    const Ref<GameObject> pad = GameObject::Create("Pad");
    pad->SetPosition({280, 20, 0});
    // Gives the route a path point before the start. The autogyro then lands there, at (280, 20),
    // and not at kStop.
    autogyro->info.route->points = {pad};
    // Brings the angle to the range from -180 to 180, so 352 degrees reads as -8 and a value just
    // under 360 is close to 0, as the comparisons need.
    const auto tilt = [&] { return std::remainder(autogyro->Object().EulerAngles().z, 360.0F); };

    Registry().StartRandom(kCategory, {CharacterRole::Bearer, CharacterRole::Tourist});
    EXPECT_EQ(autogyro->Object().GetComponent<SpriteAnimator>()->CurrentClipName(), "visitors");
    EXPECT_NEAR(tilt(), 8, 0.01);
    FramesUntil(autogyro, Present);
    EXPECT_NEAR(tilt(), 0, 0.01);
    EXPECT_EQ(Vec2(autogyro->Object().Position()), Vec2(280, 20));
    autogyro->Leave();
    // The way out takes about 150 frames, so at 90 it is still in the air and tilted.
    Step(90);
    EXPECT_NEAR(tilt(), 8, 0.01);
    FramesUntil(autogyro, Idle);
    EXPECT_NEAR(tilt(), 0, 0.01);
}

TEST_F(LevelEventTest, AHatchWithoutClipsDoesNotHang) {
    // A taxi prefab has no hatch to open. With no opening to wait for, the event is present within
    // the call that starts it, and with no crew it is idle again within 11 frames.
    const Ref<LevelEventObject> hatch = AddEvent("taxi", LevelEventType::Hatch);
    Registry().StartRandom(kCategory, {});
    EXPECT_EQ(hatch->GetState(), Present);
    EXPECT_LE(FramesUntil(hatch, Idle), 11);
}

TEST_F(LevelEventTest, ARollerWithoutItsRollersComesAndGoesHarmlessly) {
    const CharacterPtr sleeper = AddUnit({400, 50});
    sleeper->brain->KnockOutFor(1000);
    // Another prefab under the roller's type lacks the parts that crush. The sleeper lies where
    // the real roller kills, so here its survival shows that the missing parts do no harm.
    const Ref<LevelEventObject> roller = AddEvent("taxi", LevelEventType::RoadRoller);
    Registry().StartRandom(kCategory, {});
    EXPECT_GE(FramesUntil(roller, Present), 0);
    EXPECT_GE(FramesUntil(roller, Idle), 0);
    EXPECT_FALSE(sleeper->state.IsDead());
}

TEST_F(LevelEventTest, TheSearchShipRunsItsLightsAndLowersItsLadderAgainForWhoeverComesBack) {
    const Ref<LevelEventObject> ship = AddEvent("search_ship", LevelEventType::SearchShip);
    // Counts the lights of one colour that are showing. Being active in the hierarchy matters,
    // since a light may be switched off through its parent.
    const auto lit = [&](const std::string& group) {
        return std::ranges::count_if(ship->Object().FindPath("Body/LightBar/" + group)->Children(),
                                     [](const Ref<GameObject>& light) { return light->ActiveInHierarchy(); });
    };
    Registry().StartRandom(kCategory, {CharacterRole::Responder});
    Step(20);
    // Samples the light pattern at 20, 70 and 130 frames after the start: two red, then three
    // blue, then a dark gap.
    EXPECT_EQ(std::pair(lit("Red"), lit("Blue")), std::pair(2L, 0L));
    Step(50);
    EXPECT_EQ(std::pair(lit("Red"), lit("Blue")), std::pair(0L, 3L));
    Step(60);
    EXPECT_EQ(lit("Red") + lit("Blue"), 0);

    const Ref<GameObject> ladder = ship->Object().FindChild("Drop");
    EXPECT_FALSE(ladder->ActiveSelf());
    FramesUntil(ship, Present);
    const CharacterPtr warden = ship->GetReleased().at(0);
    // Out cold, it stays where it is put.
    warden->state.vulnerable = true;
    warden->brain->KnockOutFor(1000);
    Place(warden, {100, 200});
    const auto lowered = [&] { return ladder->GetComponent<SpriteAnimator>()->IsPlaying(); };
    // With the warden away from the ship, the ladder's animation comes to rest. It must be still
    // first, or the check below would pass on the old movement.
    ASSERT_TRUE(StepUntil([&] { return !lowered(); }, 60));
    // Put back where the crew gets out, the warden should set the ladder moving within 21 frames.
    Place(warden, ship->Object().FindChild("Spawners")->Position());
    EXPECT_TRUE(StepUntil(lowered, 21));
}

TEST_F(LevelEventTest, TheGunshipShootsThreeInRangeOnEachRunButNobodyDuringAPause) {
    Place(Player(), {40, 300});
    CharacterList near;
    // Nine targets in a row below the stop, at x 220 to 380. Two runs take at most eight, so the
    // second cannot fall short for want of targets.
    for (int i = 0; i < 9; ++i) near.push_back(AddUnit(kStop + Vec2(20 * i - 80, 70)));
    // The first of these is out of range at 200. The other two stand nearer than the targets and
    // are spared for their role alone.
    const CharacterList spared{AddUnit(kStop + Vec2(0, 200)), AddUnit(kStop + Vec2(0, 40), CharacterRole::Responder),
                               AddUnit(kStop + Vec2(30, 40), CharacterRole::Visitor)};
    const auto fallen = [](const CharacterList& characters) {
        return std::ranges::count_if(characters, [](const CharacterPtr& one) { return one->state.IsDead(); });
    };
    const Ref<LevelEventObject> gunship = AddEvent("gunship", LevelEventType::Gunship);
    // Nobody is aboard, so the one crew member this rule waits for never comes. The gunship stays
    // until Leave is called, and the shooting is not cut short.
    Registry().StartRandom(kCategory, {})->SetDeparture(DepartureRule::CountDone, 1);
    FramesUntil(gunship, Present);
    Step(25);
    Press(Key::Escape);
    // The pause begins 25 frames after arrival, before the first shot has landed, and must hold
    // the shooting back.
    Step(60);
    EXPECT_EQ(fallen(near), 0);
    Press(Key::Escape);

    // A beam that is under way when the third falls still lands.
    Step(400);
    const auto firstRun = fallen(near);
    EXPECT_THAT(firstRun, testing::AnyOf(3, 4));
    // Ends the first run by hand. The next one must start its count afresh and bring down three
    // more, or four.
    gunship->Leave();
    FramesUntil(gunship, Idle);
    Registry().StartRandom(kCategory, {});
    Step(600);
    EXPECT_THAT(fallen(near) - firstRun, testing::AnyOf(3, 4));
    EXPECT_EQ(fallen(spared), 0);
    EXPECT_EQ(gunship->Object().FindChild("Beams")->ChildCount(), 0);
}

TEST_F(LevelEventTest, OnAMirroredRouteLetteringStaysReadableAndBeamsPointAtTheirTarget) {
    const Ref<LevelEventObject> balloon = AddEvent("balloon", LevelEventType::Balloon, kCategory, true);
    // Checked before the balloon has ever been started, as the mirrored route applies from the
    // moment it is spawned.
    EXPECT_GT(balloon->Object().FindPath("Body/Mirror")->WorldScale().x, 0) << "from the first run on";

    Place(Player(), {40, 300});
    // The target stands 60 to the left of the stop, so a beam flipped with the route would point
    // to the wrong side.
    const CharacterPtr target = AddUnit(kStop + Vec2(-60, 70));
    const Ref<LevelEventObject> gunship = AddEvent("gunship", LevelEventType::Gunship, kCategory + 1, true);
    Registry().StartRandom(kCategory + 1, {});
    const Ref<GameObject> beams = gunship->Object().FindChild("Beams");
    ASSERT_TRUE(StepUntil([&] { return beams->ChildCount() > 0; }, 400));
    const Ref<GameObject> beam = beams->Children().front();
    // The beam's own upward axis in the world, compared with the line to the target's head. A dot
    // product above 0.99 allows about 8 degrees of error.
    const Vec2 along = Vec2(beam->TransformPoint({0, 1, 0}) - beam->Position());
    const Vec2 towards = Vec2(target->GetHeadPosition()) - Vec2(beam->Position());
    EXPECT_GT(glm::dot(glm::normalize(along), glm::normalize(towards)), 0.99F);
}

TEST_F(LevelEventTest, AnOverheadSpriteIsSeeThroughUnlessTheFlagIsStored) {
    for (const int flag : {0, 1}) {
        // Stored before the sprite is spawned, so that it is in place when the sprite sets its
        // alpha. The 51 in the content is a byte: 51 / 255 is 0.2.
        KeyValueStore::GetInstance().SetInt(FlagAlphaSprite::kOpaqueKey, flag);
        const Ref<GameObject> object = Spawn("{Sprite: events/balloon/body, FlagAlphaSprite: 51}");
        Step();
        EXPECT_FLOAT_EQ(object->GetComponent<Sprite>()->GetColor().a, flag ? 1 : 0.2F);
    }
}

TEST_F(LevelEventTest, AnOverheadSpritesAlphaOutsideAByteIsRefusedWhereItIsWritten) {
    // The two ends of the range are themselves allowed.
    for (const int alpha : {0, 255}) {
        const Ref<GameObject> object =
            Spawn("{Sprite: events/balloon/body, FlagAlphaSprite: " + std::to_string(alpha) + "}");
        Step();
        EXPECT_FLOAT_EQ(object->GetComponent<Sprite>()->GetColor().a, static_cast<float>(alpha) / 255) << alpha;
    }
    for (const int alpha : {-1, 256, 1000}) {
        // The leading line break puts the value on the second line, so finding ":2" in the message
        // shows that the error names the place in the content.
        EXPECT_THAT([&] { Spawn("\n{Sprite: events/balloon/body, FlagAlphaSprite: " + std::to_string(alpha) + "}"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr(":2"), testing::HasSubstr("from 0 to 255"))))
            << alpha;
    }
}

}  // namespace
