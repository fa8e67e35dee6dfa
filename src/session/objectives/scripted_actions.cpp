/*
 * Turns an action id into a callback that can be kept and run later. Get first searches the table
 * of arrivals, whose rows share CallIn, and then a switch for the actions that spawn by name, use
 * an object, run an ending or move the tutorial on. The level is not consulted until the callback
 * runs, so it acts on what is there at that moment. Where no event, object or ending is found, the
 * step that needs it is skipped.
 */
#include "session/objectives/scripted_actions.h"

#include <algorithm>

#include "characters/spawners/spawner_registry.h"
#include "foundation/game_object_util.h"
#include "objects/base/usable_object.h"
#include "objects/base/usable_object_factory.h"
#include "objects/events/level_event_object.h"
#include "objects/events/level_event_registry.h"
#include "session/achievements/achievement_manager.h"
#include "session/game_analytics.h"
#include "session/level_ending.h"

namespace {

using enum ScriptedActionId;
using Role = CharacterRole;

constexpr int kStayFrames = 150;

// These names are matched as text when an action runs, so the compiler does not notice if one
// stops fitting the level.
constexpr std::string_view kGatecrasherSpawner = "Gatecrashers";
constexpr std::string_view kStowawaySpawner = "Stowaways";
constexpr std::string_view kTutorialStep1 = "TutorialStep1";
constexpr std::string_view kTutorialStep2 = "TutorialStep2";
constexpr std::string_view kTutorialStep3 = "TutorialStep3";
constexpr std::string_view kHint = "Hint";
constexpr std::string_view kMarker = "Marker";

/// Starts an idle event of the category, which runs its spawners of that role (and name, when one is given).
struct Arrival {
    ScriptedActionId id;
    int category;
    Role role;
    // Left empty, the event keeps the departure it already has.
    std::optional<DepartureRule> departure = {};
    std::string_view spawnerName = {};
};

// Rows may share a category, and then the role tells them apart: 1 serves both Visitors and
// Repairers. Parade and Procession share category 15 and Role::Extra as well, so there the spawner
// name makes the difference.
constexpr Arrival kArrivals[] = {
    {Visitors, 1, Role::Visitor},
    {ArmouredVisitors, 4, Role::ArmouredVisitor},
    {Couriers, 5, Role::Courier},
    {InsulatedVisitors, 6, Role::InsulatedVisitor},
    {Guards, 7, Role::Guard},
    {Guests, 8, Role::Guest, DepartureRule::Timed},
    {Customers, 9, Role::Customer},
    {Repairers, 1, Role::Repairer},
    {Bystanders, 7, Role::Bystander, DepartureRule::Timed},
    {Tourists, 12, Role::Tourist, DepartureRule::Timed},
    {Commuters, 13, Role::Commuter, DepartureRule::Timed},
    {Performers, 14, Role::Performer, DepartureRule::Timed},
    {Parade, 15, Role::Extra, DepartureRule::Timed, "Parade"},
    {Procession, 15, Role::Extra, DepartureRule::Timed, "Procession"},
    {NightShift, 16, Role::Crowd, DepartureRule::Timed, "NightShift"},
    {Delegation, 17, Role::Crowd, DepartureRule::Timed, "Delegation"},
    {Apprentices, 18, Role::Crowd, DepartureRule::Timed, "Apprentices"},
    {Pensioners, 19, Role::Crowd, DepartureRule::Timed, "Pensioners"},
    {Recluses, 12, Role::Recluse, DepartureRule::Timed, "Recluses"},
    {Sightseers, 21, Role::Crowd, DepartureRule::Timed, "Sightseers"},
    {Passengers, 20, Role::Passenger, DepartureRule::AllDone, "Passengers"},
};

void CallIn(const Arrival& arrival) {
    const Ref<LevelEventObject> event =
        LevelEventRegistry::GetInstance().StartRandom(arrival.category, {arrival.role}, arrival.spawnerName);
    if (event && arrival.departure) event->SetDeparture(*arrival.departure, kStayFrames);
    // Does not depend on an event having been started.
    if (arrival.id == Couriers) AchievementManager::Instance().Report(StatEvent::CloudReleased);
}

void UseObject(ObjectType type) {
    if (const Ref<UsableObject> object = UsableObjectFactory::GetInstance().FindByTypeId(type)) object->Use();
}

void RunEnding(LevelEnding::Outcome outcome) {
    if (const Ref<LevelEnding> ending = LevelEnding::Instance()) ending->Run(outcome);
}

// Hides the step being left, then activates the named children of the next one in order. The first
// child that is missing ends the call: those before it stay active and nothing is sent to
// analytics.
void AdvanceTutorial(std::string_view from, std::string_view to, std::initializer_list<std::string_view> parts,
                     int analyticsStep) {
    GameObjectUtil::SetActive(GameObject::Find(from), false);
    const Ref<GameObject> next = GameObject::Find(to);
    for (const std::string_view name : parts) {
        const Ref<GameObject> part = GameObjectUtil::FindChild(next, name);
        if (!part) return;
        part->SetActive(true);
    }
    GameAnalytics::SendStep(analyticsStep);
}

void DoNothing() {}

}  // namespace

Callback ScriptedActions::Get(ScriptedActionId id) {
    if (const Arrival* arrival = std::ranges::find(kArrivals, id, &Arrival::id); arrival != std::end(kArrivals)) {
        // Capturing the pointer is enough, because the table has static storage and outlives any
        // callback.
        return [arrival] { CallIn(*arrival); };
    }
    switch (id) {
        case SpawnGatecrashers: return [] { SpawnerRegistry::SpawnByName(kGatecrasherSpawner); };
        case SpawnStowaways: return [] { SpawnerRegistry::SpawnByName(kStowawaySpawner); };
        case UseSweepCrusher: return [] { UseObject(ObjectType::SweepCrusher); };
        case UseSlidingCrusher: return [] { UseObject(ObjectType::SlidingCrusher); };
        case UseDroppingCrusher: return [] { UseObject(ObjectType::DroppingCrusher); };
        case FinaleFirstStage: return [] { RunEnding(LevelEnding::Outcome::FirstStage); };
        case FinaleSecondStage: return [] { RunEnding(LevelEnding::Outcome::SecondStage); };
        case FinaleBothStages: return [] { RunEnding(LevelEnding::Outcome::BothStages); };
        // The number sent is that of the step being left: going from TutorialStep1 to
        // TutorialStep2 sends 1.
        case TutorialStep2: return [] { AdvanceTutorial(kTutorialStep1, kTutorialStep2, {kHint, kMarker}, 1); };
        case TutorialStep3: return [] { AdvanceTutorial(kTutorialStep2, kTutorialStep3, {kHint}, 2); };
        // A real function rather than an empty callback, so the caller can run the result without
        // testing it.
        default: return &DoNothing;
    }
}
