/*
 * Checks that the campaign's content is complete: each kind of machine and vehicle turns up
 * somewhere, and each action that a hidden objective or a vote can draw has an effect in its
 * level. The first test walks the layout prefabs through Inventory without playing them. The
 * second starts every level, collects the possible actions by repeated draws and runs them one
 * after another in the same level, so what one action used up stays used for the next.
 */
#include <set>

#include "characters/actions/action_catalog.h"
#include "characters/actions/action_entry.h"
#include "characters/character_registry.h"
#include "characters/spawners/level_event_spawner.h"
#include "characters/spawners/object_spawner.h"
#include "characters/spawners/spawner.h"
#include "objects/base/usable_object.h"
#include "objects/events/level_event_object.h"
#include "objects/events/level_event_registry.h"
#include "platform/assets/resources.h"
#include "session/level_ending.h"
#include "session/level_scene.h"
#include "session/objectives/objective.h"
#include "session/objectives/objective_keys.h"
#include "session/objectives/objective_manager.h"
#include "session/objectives/scripted_actions.h"
#include "session/profile/player_profile.h"
#include "support/play_test.h"

namespace {

using testing::IsEmpty;

// Returns names rather than values, so that a failed check prints what is missing.
template <class Enum>
std::vector<std::string> NamesMissingFrom(const std::set<Enum>& found) {
    std::vector<std::string> missing;
    for (const Enum value : EnumValues<Enum>()) {
        if (!found.contains(value)) missing.push_back(NameOf(value));
    }
    return missing;
}

/// What the levels hold, and what their machines and gadgets can add.
struct Inventory {
    // Follows spawners into the prefabs they create, to any depth.
    void Add(const std::string& prefab) {
        // The set is also what ends the recursion: a prefab met before is not opened again, even
        // if two of them spawn each other.
        if (!prefabs.insert(prefab).second) return;
        const Ref<GameObject> root = GameObject::Instantiate(*Resources::GetInstance().LoadPrefab(prefab));
        for (const auto& spawner : root->GetComponentsInChildren<LevelEventSpawner>())
            events.insert(spawner->eventType);
        for (const auto& spawner : root->GetComponentsInChildren<ObjectSpawner>()) {
            objects.insert(spawner->typeId);
            // A pickup is not only an object itself. The action it grants may put down a further
            // machine.
            if (spawner->typeId == ObjectType::ActionPickup) AddGadget(spawner->grantedAction);
            Add("objects/" + spawner->prefabNames->at(spawner->nameIndex));
        }
        // Removed at once, so that one layout is not left standing while the next is examined.
        root->DestroyImmediate();
    }

    void AddGadget(ActionKind kind) {
        const ActionEntry* action = ActionCatalog::GetInstance().FindById(kind);
        // Some actions put nothing down. They have no entry in the catalog or no prefab name, and
        // add nothing here.
        if (action && !action->GetSpawn().prefabName.empty()) objects.insert(action->GetSpawn().type);
    }

    std::set<std::string> prefabs;
    std::set<ObjectType> objects;
    std::set<LevelEventType> events;
};

class CampaignContentTest : public PlayTest {
protected:
    /// The actions under that key. The hidden one is drawn, so the level's objectives are set up many times.
    static std::set<ScriptedActionId> ActionsOf(std::string_view key) {
        // One draw shows only one of the candidates. If five were equally likely, the chance of
        // missing a given one in 100 draws would be 0.8 to the power of 100, about 2 in 10
        // billion.
        constexpr int kDraws = 100;
        std::set<ScriptedActionId> actions;
        for (int draw = 0; draw < kDraws; ++draw) {
            // Each draw starts from a cleared manager, so objectives of earlier draws do not pile
            // up.
            ObjectiveManager::Clear();
            ObjectiveManager::Instance().SetupLevel();
            for (const auto& objective : ObjectiveManager::Instance().GetObjectives()) {
                if (objective->GetKey() == key) actions.insert(objective->GetActionId());
            }
        }
        return actions;
    }

    static bool HasCrewAboard(LevelEventObject& event) {
        // The crew may still be inactive in the waiting vehicle, so inactive children are searched
        // too. The event's first tag names the role that the crew must have.
        return std::ranges::any_of(event.Object().GetComponentsInChildren<Spawner>(GameObject::Search::IncludeInactive),
                                   [&](const Ref<Spawner>& crew) { return crew->role == event.GetTags().at(0); });
    }

    /// Whether the action brings somebody in, sends a vehicle with the right crew, or sets a machine off.
    static bool DoesSomething(ScriptedActionId action) {
        const auto usedMachines = [] {
            return std::ranges::count_if(UsableObjectFactory::GetInstance().GetAll(),
                                         [](const Ref<UsableObject>& object) { return !object->IsUsable(); });
        };
        // Taken before the action runs. Afterwards a change in either number is enough to count as
        // an effect.
        const auto before = std::pair(CharacterRegistry::CountCharacters(), usedMachines());
        ScriptedActions::Get(action)();
        for (const Ref<LevelEventObject>& event : LevelEventRegistry::GetInstance().GetAll()) {
            // Relies on all events being idle beforehand, so that the first busy one is the one
            // this action started. Reset makes that true again for the next action.
            if (event->GetState() == LevelEventState::Idle) continue;
            const bool crewed = HasCrewAboard(*event);
            event->Reset();
            return crewed;
        }
        // The finale is judged by whether the ending has begun, not by the two counts.
        if (action == ScriptedActionId::FinaleFirstStage)
            return LevelEnding::Instance() && LevelEnding::Instance()->HasBegun();
        return before != std::pair(CharacterRegistry::CountCharacters(), usedMachines());
    }
};

TEST_F(CampaignContentTest, EveryKindOfMachineAndVehicleAppearsSomewhere) {
    StartAtTitle();
    Step();
    Inventory inventory;
    const PlayerProfile profile;
    for (const LevelRecord& level : profile.GetLevels())
        inventory.Add(LevelScene::GetLayoutPrefab(level.GetSceneCode()));
    inventory.AddGadget(ActionKind::Overdrive);  // The Wrecker brings it along.
    EXPECT_THAT(NamesMissingFrom(inventory.objects), IsEmpty());
    EXPECT_THAT(NamesMissingFrom(inventory.events), IsEmpty());
}

TEST_F(CampaignContentTest, EveryHiddenObjectiveAndVoteHasWhatItNeeds) {
    const PlayerProfile profile;
    for (const LevelRecord& level : profile.GetLevels()) {
        SCOPED_TRACE(fmt::format("level {}", level.GetId()));
        Relaunch();
        StartLevel(level.GetId());
        // An empty set means that the level draws no hidden objective, and then it needs no switch
        // either.
        std::set<ScriptedActionId> actions = ActionsOf(objective_keys::kHidden);
        if (!actions.empty()) {
            EXPECT_TRUE(UsableObjectFactory::GetInstance().FindByTypeId(ObjectType::ObjectiveSwitch)) << "no hotline";
        }
        // An action that is both hidden and up for vote is kept once, so it runs once. That
        // matters because a machine already used would not change the count again.
        actions.merge(ActionsOf(objective_keys::kVote));
        // The levels that draw the finale's second stage have no first, so it is a dud.
        actions.erase(ScriptedActionId::FinaleSecondStage);
        for (const ScriptedActionId action : actions) EXPECT_TRUE(DoesSomething(action)) << NameOf(action);
    }
}

}  // namespace
