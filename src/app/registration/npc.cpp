/*
 * Fills the behaviour task registry with the tasks for NPCs. These are tasks rather than
 * components, so the registry passed in goes unused and the TaskRegistry service takes them
 * instead. RegisterPresentation adds its cutscene tasks to that same service later in
 * RegisterGame.
 */
#include "app/registration/registration.h"
#include "npc/tasks/bookkeeping_tasks.h"
#include "npc/tasks/filter_tasks.h"
#include "npc/tasks/find_named_characters_task.h"
#include "npc/tasks/item_tasks.h"
#include "npc/tasks/level_tasks.h"
#include "npc/tasks/pose_tasks.h"
#include "npc/tasks/script_step_task.h"
#include "npc/tasks/speech_tasks.h"
#include "npc/tasks/state_tasks.h"
#include "npc/tasks/tree_tasks.h"
#include "npc/tasks/walking_tasks.h"
#include "platform/behaviour/task_registry.h"

void RegisterNpc(ComponentRegistry& /*components*/) {
    // Held by reference, so that the calls below fill the shared service and not a local copy.
    auto& tasks = Service<TaskRegistry>();
    // The string is given apart from the C++ type, so renaming the type leaves the registered name
    // as it was.
    tasks.AddVariableType<NpcList>("NpcList");
    tasks.Add<SetSelfListTask, ClearNpcListTask, PruneCharacterListTask, NpcWaitTask>();
    tasks.Add<FindNamedCharactersTask, NpcConditionFilterTask, RoomCheckTask>();
    tasks.Add<GiveRoomItemTask, GiveFocusRoomItemTask, GiveFreeItemTask, FetchItemTask, FocusRoomTask>();
    tasks
        .Add<SetSpeedTask, UseCarriedItemTask, WalkToItemTask, MoveListToTargetTask, SeekTargetTask, TouchPlayerTask>();
    tasks.Add<ScriptStepTask, SetStateFlagsTask, ApplyStimulusTask, SayLineTask, NpcSoundTask>();
    tasks.Add<PlayAnimationTask, BodyAnimationTask, FreezeAnimationTask, SetSkinVariantTask, CharacterListTask,
              SetHeadOffsetTask, RestorePositionTask>();
    tasks.Add<ResumeCurrentTreeTask, ResumeDefaultTreeTask, ResumeItemTreeTask, SetCurrentTreeTask, AbortActionTask,
              ResumeTreeByAssetTask>();
    tasks.Add<ReportStatTask, ObjectiveTask, LevelOutcomeTask, StartLevelEventTask, ListIterateTask, DropObjectTask,
              ClearTaggedObjectsTask, StaggeredRevealTask, SetPlayerInLevelTask>();
}
