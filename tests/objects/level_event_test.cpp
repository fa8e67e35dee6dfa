#include "characters/character_registry.h"
#include "characters/spawners/spawn_record_behaviour.h"
#include "npc/brain/npc_brain.h"
#include "objects/events/level_event_object.h"
#include "session/level_session.h"
#include "support/arena_test.h"

namespace {

using enum LevelEventState;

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
    static Ref<LevelEventObject> AddEvent(const std::string& prefab, LevelEventType type, int category = kCategory) {
        const auto point = [](Vec2 at) {
            const Ref<GameObject> object = GameObject::Create("Point");
            object->SetPosition(Vec3(at, 0));
            return object;
        };
        const auto route = GameObject::Create("Route")->AddComponent<SpawnRecordBehaviour>();
        route->anchorPoint = point(kHome);
        route->startPoint = point(kStop);
        route->endPoint = point({-100, 60});
        route->extraFlag = false;
        Registry().Spawn({.name = prefab, .type = type, .categories = {category}, .routes = {route}});
        return Registry().FindByType(type);
    }

    /// How many frames it takes; -1 for never.
    int FramesUntil(const Ref<LevelEventObject>& event, LevelEventState state) {
        for (int frames = 0; frames < 600; ++frames, Step()) {
            if (event->GetState() == state) return frames;
        }
        return -1;
    }
};

TEST_F(LevelEventTest, EveryVehicleComesLetsItsCrewOutLeavesAndComesAgain) {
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
        {"cleanup_tanker", CleanupTanker, CharacterRole::Visitor, 180, 60},
        {"tram", Tram, CharacterRole::Visitor, 120, 60},
        {"taxi", CarA, CharacterRole::Guest, 180, 60},
        {"oil_float", CarH, CharacterRole::Courier, 180, 60},
        {"jalopy", Jalopy, CharacterRole::Performer, 300, 300},
        {"road_roller", RoadRoller, CharacterRole::Repairer, 180, 60},
        {"carriage", Carriage, CharacterRole::Visitor, 360, 360},
    };
    for (const Vehicle& vehicle : vehicles) {
        SCOPED_TRACE(vehicle.prefab);
        const Ref<LevelEventObject> event = AddEvent(vehicle.prefab, vehicle.type);
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(Vec2(event->Object().Position()), kHome);
            ASSERT_EQ(Registry().StartRandom(kCategory, {vehicle.role}), event);
            EXPECT_FALSE(Registry().StartRandom(kCategory, {vehicle.role}));
            EXPECT_NEAR(FramesUntil(event, Present), vehicle.framesIn, 1);
            EXPECT_EQ(Vec2(event->Object().Position()), kStop);
            ASSERT_FALSE(event->GetReleased().empty());

            Step(11);
            EXPECT_EQ(event->GetState(), Present);
            for (const CharacterPtr& crew : event->GetReleased()) CharacterRegistry::UnlinkCharacter(crew);
            EXPECT_THAT(FramesUntil(event, Leaving), testing::AllOf(testing::Ge(0), testing::Le(11)));
            EXPECT_NEAR(FramesUntil(event, Idle), vehicle.framesOut, 1);
        }
        Registry().RemoveEvent(event);
    }
}

TEST_F(LevelEventTest, DepartureRulesCountWhoIsDone) {
    const Ref<LevelEventObject> taxi = AddEvent("taxi", LevelEventType::CarA);
    const std::pair<DepartureRule, int> rules[] = {
        {DepartureRule::AnyDone, 1}, {DepartureRule::CountDone, 2}, {DepartureRule::AllDone, 3}};
    for (const auto& [rule, needed] : rules) {
        SCOPED_TRACE(NameOf(rule));
        Registry().StartRandom(kCategory, EventTags(3, CharacterRole::Guest))->SetDeparture(rule, 2);
        FramesUntil(taxi, Present);
        const CharacterList fares = taxi->GetReleased();
        ASSERT_EQ(fares.size(), 3);
        for (int done = 0; done < needed; ++done) {
            EXPECT_EQ(taxi->GetState(), Present);
            CharacterRegistry::UnlinkCharacter(fares[done]);
            Step(12);
        }
        EXPECT_EQ(taxi->GetState(), Leaving);
        for (const CharacterPtr& fare : fares) CharacterRegistry::UnlinkCharacter(fare);
        FramesUntil(taxi, Idle);
    }
}

TEST_F(LevelEventTest, ATimedDepartureWaitsForTheArrivalStandsStillInAPauseAndLastsOneRun) {
    const Ref<LevelEventObject> taxi = AddEvent("taxi", LevelEventType::CarA);
    Registry().StartRandom(kCategory, {})->SetDeparture(DepartureRule::Timed, 150);
    EXPECT_EQ(FramesUntil(taxi, Leaving), 300);
    FramesUntil(taxi, Idle);

    Registry().StartRandom(kCategory, {});
    EXPECT_NEAR(FramesUntil(taxi, Leaving), 190, 10);
    FramesUntil(taxi, Idle);

    Registry().StartRandom(kCategory, {})->SetDeparture(DepartureRule::Timed, 250);
    FramesUntil(taxi, Present);
    Press(Key::Escape);
    EXPECT_EQ(FramesUntil(taxi, Leaving), -1);
}

TEST_F(LevelEventTest, ANameFilterHoldsOnlyForTheEventThatWasChosen) {
    const LevelEventList taxis{AddEvent("taxi", LevelEventType::CarA), AddEvent("taxi", LevelEventType::CarB)};
    const auto filtered = Registry().StartRandom(kCategory, {CharacterRole::Guest}, "SomebodyElse");
    const auto plain = Registry().StartRandom(kCategory, {CharacterRole::Guest});
    FramesUntil(plain, Present);
    EXPECT_TRUE(filtered->GetReleased().empty());
    EXPECT_EQ(plain->GetReleased().size(), 1);
}

TEST_F(LevelEventTest, TheAlarmIsBusyUntilTheVanIsHomeAndATypeIsTakenOnce) {
    using Waiting = LevelEventRegistry::Present;
    const Ref<LevelEventObject> van = AddEvent("warden_van", LevelEventType::WardenVan, event_categories::kAlarm);
    EXPECT_EQ(AddEvent("taxi", LevelEventType::WardenVan), van);
    EXPECT_FALSE(Registry().IsCategory0Busy());

    Registry().StartRandom(event_categories::kAlarm, {CharacterRole::Responder});
    Registry().TriggerByKey(LevelEventType::WardenVan);
    EXPECT_TRUE(Registry().AnyActive(Waiting::Excluded));
    FramesUntil(van, Present);
    EXPECT_FALSE(Registry().AnyActive(Waiting::Excluded));
    EXPECT_TRUE(Registry().AnyActive(Waiting::Included));

    Registry().NotifyCategory(event_categories::kAlarm);
    EXPECT_FALSE(Registry().AnyActive(Waiting::Included));
    EXPECT_TRUE(Registry().IsCategory0Busy());
    FramesUntil(van, Idle);
    EXPECT_FALSE(Registry().IsCategory0Busy());
}

TEST_F(LevelEventTest, WhoeverLiesInTheRoadIsRunOverExceptByTheCarriage) {
    const std::tuple<std::string, LevelEventType, bool> vehicles[] = {
        {"carriage", LevelEventType::Carriage, false},
        {"taxi", LevelEventType::CarA, true},
        {"road_roller", LevelEventType::RoadRoller, true},
    };
    for (const auto& [prefab, type, kills] : vehicles) {
        const CharacterPtr sleeper = AddUnit({400, 50});
        sleeper->brain->KnockOutFor(1000);
        const Ref<LevelEventObject> event = AddEvent(prefab, type);
        Registry().StartRandom(kCategory, {});
        FramesUntil(event, Present);
        EXPECT_EQ(sleeper->state.IsDead(), kills) << prefab;
        CharacterRegistry::UnlinkCharacter(sleeper);
        Registry().Clear();
    }
}

TEST_F(LevelEventTest, TheTramShowsItsBoardAndTripsTheSignal) {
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
}

}  // namespace
