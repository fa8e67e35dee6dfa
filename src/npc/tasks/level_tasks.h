#pragma once

#include <vector>

#include "characters/character_role.h"
#include "foundation/scenery/staggered_reveal.h"
#include "npc/tasks/npc_list_task.h"
#include "objects/events/level_event_type.h"
#include "session/achievements/stat_event.h"
#include "session/objectives/scripted_action_id.h"

// Tasks that reach past the character into the level. Those with a list act once for each member of it.

class ReportStatTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;

    StatEvent event{};
    int amount = 0;
};

NAMED_ENUM(ObjectiveMode, Register = 0, Progress = 1, Reset = 2);

/// Progress succeeds only when it completes an objective.
class ObjectiveTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    TaskStatus OnUpdate() override;
    bool Apply() const;

    ObjectiveMode mode = ObjectiveMode::Register;
    std::string key;
    std::string subKey;
    int targetCount = 0;
    int amount = 0;
    ScriptedActionId action{};
    int delay = 0;
};

NAMED_ENUM(LevelOutcome, Lose = 0, Win = 1, EndOverlay = 2, CallBearers = 3, Flash = 4, ShowParticles = 5,
           StopParticles = 6, ShutVents = 7);

/// Ends the level, or fires a level-wide effect. It acts once for as long as its tree is installed.
class LevelOutcomeTask final : public Task {
    void Declare(Settings& settings) override;
    void OnStart() override;

    LevelOutcome kind = LevelOutcome::Win;
    bool started = false;
};

class StartLevelEventTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;

    std::vector<int> startCategories;
    std::vector<LevelEventType> triggerKeys;
    std::vector<int> notifyCategories;
    std::vector<CharacterRole> tags;
};

/// Entering it does nothing, and it succeeds at once. It carries a list of spawner names, which SpawnListed runs.
class ListIterateTask final : public Task {
public:
    /// Runs the listed spawners, in order.
    void SpawnListed() const;

private:
    void Declare(Settings& settings) override;

    std::vector<std::string> names;
};

NAMED_ENUM(DropAction, Drop = 0, RemoveDropped = 1, Hide = 2, IgnorePlayer = 3);

/// Fails on an empty list.
class DropObjectTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;
    TaskStatus OnUpdate() override { return SucceedIf(std::exchange(done, false)); }

    DropAction action = DropAction::Hide;
    ActionKind kind = ActionKind::None;
    bool done = false;
};

NAMED_ENUM(TaggedObjectMode, TargetFirst = 1, SealFirst = 2, RequireNoneLeft = 3);

/// Works through the passages that the hunted player has used.
class ClearTaggedObjectsTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void OnStart() override;
    void ActOn(NpcBrain& member) override;
    TaskStatus OnUpdate() override;

    TaggedObjectMode mode = TaggedObjectMode::SealFirst;
    bool done = false;
    bool failed = false;
};

/// Fails on an empty list.
class StaggeredRevealTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;
    TaskStatus OnUpdate() override { return SucceedIf(std::exchange(done, false)); }

    RevealGroup group{};
    bool done = false;
};

/// Hands the player's body to the controls, or to the tree.
class SetPlayerInLevelTask final : public Task {
    void Declare(Settings& settings) override;
    void OnStart() override;
    TaskStatus OnUpdate() override;

    bool inLevel = false;
    bool done = false;
    bool started = false;
};
