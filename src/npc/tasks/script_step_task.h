#pragma once

#include "npc/tasks/npc_list_task.h"

NAMED_ENUM(ScriptStep,
           RaiseAlarm = 0,
           Trace = 1,
           LieDown = 2,
           WalkToTarget = 3,
           Perceive = 4,
           EnablePerception = 5,
           TakeDownAlertSource = 6,
           Apprehend = 7,
           TakeCharacter = 8,  // the tree's own character takes the member
           AnimateAlertSource = 9,
           Unlink = 10,
           ShowMarker = 11,
           TurnRound = 12,
           ReleaseCarried = 13,
           Wait = 14,  // never ends
           KnockOut = 15,
           ClaimNearestBody = 16,
           Pass = 17,
           RemoveDroppedObject = 18,
           Hide = 19,
           DropObject = 20,
           WaitAlt = 21,
           Die = 22,
           JumpToFarWaypoint = 23,
           ApplyRoomEffects = 24,
           FaceRight = 25,
           FaceLeft = 26,
           CancelAndPause = 27,
           PassAlt = 28,
           Remove = 29,
           Cancel = 30,
           ReportSelf = 31,
           FaceAlertSource = 32,
           AwardBonus = 33,
           HideMarker = 34);

/// Runs one scripted step on every member, and succeeds once the first has finished it. On an empty list it never ends.
class ScriptStepTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void OnAwake() override;
    void OnStart() override;
    void ActOn(NpcBrain& member) override;
    TaskStatus OnUpdate() override { return RunUntil(done); }

    /// The steps that are over when they return.
    void RunAtOnce(NpcBrain& member) const;
    void Take(NpcBrain& member);
    void Finish() { done = true; }

    ScriptStep step = ScriptStep::RaiseAlarm;
    Ref<NpcBrain> ownBrain;
    bool done = false;
};

/// Takes a character out of sight and out of everybody's way, without removing it from the level.
void HideBody(const CharacterPtr& character);
