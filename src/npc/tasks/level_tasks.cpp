/*
 * Lets a behaviour tree change the level around its characters: statistics, objectives, the end
 * state, events, dropped objects, tagged objects and the player's presence. Most of the work goes
 * to shared managers and registries, so the effects outlast the task. In the list tasks the
 * members mainly set how often an action runs, and an empty list means that it doesn't run.
 * Several tasks act in OnStart, leave their outcome in a flag, and turn that flag into a status in
 * OnUpdate.
 */
#include "npc/tasks/level_tasks.h"

#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/spawners/spawner_registry.h"
#include "foundation/scenery/particle_rig.h"
#include "npc/tasks/script_step_task.h"
#include "objects/base/usable_object.h"
#include "objects/base/usable_object_factory.h"
#include "objects/events/level_event_registry.h"
#include "platform/assets/settings.h"
#include "session/achievements/achievement_manager.h"
#include "session/level_session.h"
#include "session/objectives/objective_manager.h"

void ReportStatTask::Declare(Settings& settings) {
    settings.Add("event", event);
    settings.Add("amount", amount);
    NpcListTask::Declare(settings);
}

void ReportStatTask::ActOn(NpcBrain& /*member*/) {
    // An amount of zero or less reports the bare event, without a number.
    if (amount > 0) {
        AchievementManager::Instance().ReportAmount(event, amount);
    } else {
        AchievementManager::Instance().Report(event);
    }
}

void ObjectiveTask::Declare(Settings& settings) {
    settings.Add("mode", mode);
    settings.Add("key", key);
    settings.Add("subKey", subKey);
    settings.Add("targetCount", targetCount);
    settings.Add("amount", amount);
    settings.Add("action", action);
    settings.Add("delay", delay);
    NpcListTask::Declare(settings);
}

TaskStatus ObjectiveTask::OnUpdate() {
    bool succeeded = !Members().empty();
    // Apply stands on the left so that it runs for each member even after a failure. If three
    // calls to Progress return true, false and true, all three are made and the task fails.
    // Members who have left the level count as well.
    for (std::size_t i = 0; i < Members().size(); ++i) succeeded = Apply() && succeeded;
    return SucceedIf(succeeded);
}

bool ObjectiveTask::Apply() const {
    ObjectiveManager& objectives = ObjectiveManager::Instance();
    switch (mode) {
        case ObjectiveMode::Register: objectives.Register({}, key, subKey, targetCount, action, delay); break;
        case ObjectiveMode::Progress: return objectives.Progress(key, subKey, amount);
        case ObjectiveMode::Reset: objectives.ResetMatching(key, subKey); break;
    }
    return true;
}

void LevelOutcomeTask::Declare(Settings& settings) {
    settings.Add("kind", kind);
}

void LevelOutcomeTask::OnStart() {
    // The exchange sets the flag and returns its old value, so the first start gets through and
    // later ones stop here. Nothing in this task clears it.
    if (std::exchange(started, true)) return;
    switch (kind) {
        case LevelOutcome::Lose: LevelSession::Instance().SetEndState(EndState::TakenAway); break;
        case LevelOutcome::Win: LevelSession::Instance().SetEndState(EndState::Won); break;
        case LevelOutcome::EndOverlay: LevelSession::ShowEndOverlay(); break;
        case LevelOutcome::CallBearers: LevelSession::RequestKindObjects(); break;
        case LevelOutcome::Flash: LevelSession::Instance().FlashScreen(); break;
        case LevelOutcome::ShowParticles: ParticleRig::Show(); break;
        case LevelOutcome::StopParticles: ParticleRig::Stop(); break;
        case LevelOutcome::ShutVents: ParticleSet::StopAll(); break;
    }
}

void StartLevelEventTask::Declare(Settings& settings) {
    settings.Add("startCategories", startCategories);
    settings.Add("triggerKeys", triggerKeys);
    settings.Add("notifyCategories", notifyCategories);
    settings.Add("tags", tags);
    NpcListTask::Declare(settings);
}

void StartLevelEventTask::ActOn(NpcBrain& /*member*/) {
    LevelEventRegistry& events = LevelEventRegistry::GetInstance();
    // The three lists are independent and run in this order, once per member: with two members,
    // one start category is started twice. The tags apply to these random starts alone.
    for (const int category : startCategories) events.StartRandom(category, tags);
    for (const LevelEventType key : triggerKeys) events.TriggerByKey(key);
    for (const int category : notifyCategories) events.NotifyCategory(category);
}

void ListIterateTask::Declare(Settings& settings) {
    settings.Add("names", names);
}

void ListIterateTask::SpawnListed() const {
    for (const std::string& name : names) SpawnerRegistry::SpawnByName(name);
}

void DropObjectTask::Declare(Settings& settings) {
    settings.Add("action", action);
    settings.Add("kind", kind);
    NpcListTask::Declare(settings);
}

void DropObjectTask::ActOn(NpcBrain& member) {
    switch (action) {
        case DropAction::Drop: member.DropObjectVariant(kind); break;
        // Ignores the member, yet still needs one in the level to be reached.
        case DropAction::RemoveDropped: NpcBrain::RemoveDroppedObject(); break;
        case DropAction::Hide: HideBody(member.character); break;
        case DropAction::IgnorePlayer: member.character->state.ignoresPlayer = true; break;
    }
    // Set whichever action ran. OnUpdate takes the flag and clears it, so the next run has to earn
    // it again.
    done = true;
}

void ClearTaggedObjectsTask::Declare(Settings& settings) {
    settings.Add("mode", mode);
    NpcListTask::Declare(settings);
}

void ClearTaggedObjectsTask::OnStart() {
    // Must precede the base call, which runs ActOn before it returns; clearing the flag afterwards
    // would wipe out the result.
    done = false;
    NpcListTask::OnStart();
}

void ClearTaggedObjectsTask::ActOn(NpcBrain& member) {
    // A reference to the factory's own list, so what is erased here is gone for its other users
    // too. Null entries go first, since front() is dereferenced below.
    UsableObjectList& tagged = UsableObjectFactory::GetInstance().GetTaggedList();
    std::erase(tagged, nullptr);
    if (!tagged.empty()) {
        switch (mode) {
            case TaggedObjectMode::TargetFirst: member.character->SetMoveTarget(tagged.front()->Object()); break;
            case TaggedObjectMode::SealFirst:
                tagged.front()->SetVisualActive(true);
                // Taking the sealed object off the list gives the next member the next one: two
                // members and three objects leave one. TargetFirst removes nothing, so there the
                // members share one target.
                tagged.erase(tagged.begin());
                break;
            // Returns before done is set, which lets OnUpdate report the failure. An empty list
            // sets done in any mode.
            case TaggedObjectMode::RequireNoneLeft: failed = true; return;
        }
    }
    done = true;
}

TaskStatus ClearTaggedObjectsTask::OnUpdate() {
    // failed stays set across runs, so done is tested with it: a later run that finds no tagged
    // objects left still succeeds.
    return failed && !done ? TaskStatus::Failure : RunUntil(done);
}

void StaggeredRevealTask::Declare(Settings& settings) {
    settings.Add("group", group);
    NpcListTask::Declare(settings);
}

void StaggeredRevealTask::ActOn(NpcBrain& /*member*/) {
    StaggeredReveal::Reveal(group);
    done = true;
}

void SetPlayerInLevelTask::Declare(Settings& settings) {
    settings.Add("inLevel", inLevel);
}

void SetPlayerInLevelTask::OnStart() {
    // A second start before the next update does nothing. OnUpdate lowers the flag again, so
    // unlike LevelOutcomeTask this one acts anew on a later run.
    if (std::exchange(started, true)) return;
    done = true;
    CharacterRegistry::SetPlayerInLevel(inLevel);
}

TaskStatus SetPlayerInLevelTask::OnUpdate() {
    if (!done) return TaskStatus::Failure;
    started = false;
    return TaskStatus::Success;
}
