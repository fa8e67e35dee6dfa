/*
 * Sends characters walking and settles them when they arrive. The usual path is to pick a move
 * target, set speed and animation, and give MoveToTarget a callback that raises a flag, which
 * OnUpdate polls. The flags belong to the task and not to a member, so one arrival counts for the
 * whole group. The walks of the list tasks and of the player all end in FinishWalk. The player's
 * walk also runs a repeating tick that adjusts its pace, which arrival has to remove.
 */
#include "npc/tasks/walking_tasks.h"

#include <fmt/core.h>

#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "foundation/scheduler.h"
#include "input/player/player_controller.h"
#include "input/touch/touch_input_state.h"
#include "objects/base/usable_object.h"
#include "objects/base/usable_object_factory.h"
#include "platform/assets/settings.h"
#include "session/level_session.h"

namespace {

constexpr float kNpcSpeedFactor = 1.2F;
constexpr float kPaceInterval = 0.1F;

WalkMode ModeFor(bool follow) {
    return follow ? WalkMode::Follow : WalkMode::GoTo;
}

// Gives null for empty hands. Callers set the result as the move target and then read the target
// back to see whether there is anywhere to go.
Ref<GameObject> CarriedObjectOf(const Character& character) {
    const Ref<LevelItem>& item = character.GetCarriedItem();
    return item ? &item->Object() : nullptr;
}

void FinishWalk(Character& character, CharacterAnimation pose = CharacterAnimation::Idle) {
    character.SetMoveSpeed(MovementType::Stand, kNpcSpeedFactor);
    character.Trace("Stops");
    character.PlayAnimation(CharacterAnimation::Idle);
    // Happens at the end of each walk that comes through here, not just after a walk to the item.
    character.UseCarriedItem();
    // Played last, so that the idle animation above does not replace it.
    if (pose != CharacterAnimation::Idle) character.PlayAnimation(pose);
}

/// The walk of a seek is over, and the walker strikes its pose.
void FinishSeek(Character& character, CharacterAnimation pose) {
    FinishWalk(character, pose);
    // The check saves building the text when nobody is tracing.
    if (character.IsTracing()) character.Trace(fmt::format("Arrives and shows {}", NameOf(pose)));
}

}  // namespace

void SetSpeedTask::Declare(Settings& settings) {
    settings.Add("movement", movement);
    NpcListTask::Declare(settings);
}

void SetSpeedTask::ActOn(NpcBrain& member) {
    member.character->SetMoveSpeed(movement, kNpcSpeedFactor);
}

void UseCarriedItemTask::ActOn(NpcBrain& member) {
    FinishWalk(*member.character);
}

void WalkToItemTask::Declare(Settings& settings) {
    settings.Add("movement", movement);
    settings.Add("follow", follow);
    settings.Add("staggerOnArrival", staggerOnArrival);
    settings.Add("walkAnimation", walkAnimation);
    settings.Add("arrivalAnimation", arrivalAnimation);
    NpcListTask::Declare(settings);
}

void WalkToItemTask::OnStart() {
    // Reset before the base class starts, since sending the members may already raise them.
    anySent = arrived = false;
    NpcListTask::OnStart();
}

void WalkToItemTask::ActOn(NpcBrain& member) {
    Character& character = *member.character;
    if (character.IsTracing()) {
        const Ref<LevelItem>& item = character.GetCarriedItem();
        character.Trace("Walks to its item " + (item ? item->Object().Name() : std::string("(none)")));
    }
    character.SetMoveTarget(CarriedObjectOf(character));
    // A member without an item is left out and `anySent` is not raised for it. The task still runs
    // if another member has one.
    if (!character.GetMoveTarget()) return;
    anySent = true;
    character.SetMoveSpeed(movement, kNpcSpeedFactor);
    character.PlayAnimation(walkAnimation);
    // The callback keeps hold of its own walker, since it is called later and several members may
    // be under way.
    character.MoveToTarget({this, [this, walker = Ref<NpcBrain>(member)] { OnArrival(*walker); }}, ModeFor(follow));
}

void WalkToItemTask::OnArrival(NpcBrain& member) {
    // Raised before the stagger, so the task can succeed while the member is still staggering. The
    // stop and the arrival pose wait until that is over.
    arrived = true;
    if (staggerOnArrival) {
        member.Stagger({this, &WalkToItemTask::Settle});
    } else {
        Settle(member);
    }
}

void WalkToItemTask::Settle(NpcBrain& member) {
    // A stagger leaves time for the member to die or lose its character, and a dead one must not
    // be put into an idle pose.
    if (member.character && !member.character->state.IsDead()) FinishWalk(*member.character, arrivalAnimation);
}

TaskStatus WalkToItemTask::OnUpdate() {
    // With nobody sent, no arrival can come, and waiting would not end.
    return anySent ? RunUntil(arrived) : TaskStatus::Failure;
}

void MoveListToTargetTask::Declare(Settings& settings) {
    settings.Add("movement", movement);
    settings.Add("animation", animation);
    NpcListTask::Declare(settings);
}

void MoveListToTargetTask::OnStart() {
    // Because OnUpdate fails until an arrival, a polling tree starts this task again and again.
    // The exchange returns the old value: the first start gets false and sends the members, and
    // later ones get true and leave the walk alone.
    if (std::exchange(started, true)) return;
    arrived = false;
    NpcListTask::OnStart();
}

void MoveListToTargetTask::ActOn(NpcBrain& member) {
    const Ref<Character> character = member.character.get();
    character->SetMoveSpeed(movement, kNpcSpeedFactor);
    character->PlayAnimation(animation);
    const auto onArrival = [this, character] {
        arrived = true;
        FinishWalk(*character);
    };
    character->MoveToTarget({this, onArrival}, WalkMode::GoTo);
}

TaskStatus MoveListToTargetTask::OnUpdate() {
    // Opens the guard in OnStart again, so the next start after an arrival sends the members on a
    // new walk.
    if (arrived) started = false;
    return SucceedIf(arrived);
}

void SeekTargetTask::Declare(Settings& settings) {
    settings.Add("targets", targets);
    settings.Add("kind", kind);
    settings.Add("namePrefix", namePrefix);
    settings.Add("follow", follow);
    settings.Add("walkFrames", walkFrames);
    settings.Add("arriveDistance", arriveDistance);
    settings.Add("skipMargin", skipMargin);
    settings.Add("movement", movement);
    settings.Add("startAnimation", startAnimation);
    settings.Add("arrivalAnimation", arrivalAnimation);
    NpcListTask::Declare(settings);
}

void SeekTargetTask::Validate(const Node& where, const VariableTable& variables) const {
    NpcListTask::Validate(where, variables);
    // Checks against NpcList, the type ChooseTarget reads the variable as.
    RequireVariable<NpcList>(where, variables, targets);
}

void SeekTargetTask::OnStart() {
    done = false;
    // Who is near enough to be skipped is decided afresh at each start.
    skipped.clear();
    NpcListTask::OnStart();
}

void SeekTargetTask::ActOn(NpcBrain& member) {
    const Ref<Character> character = member.character.get();
    if (character->IsTracing()) character->Trace(fmt::format("Seeks, one of {}", Members().size()));
    character->SetMoveTarget(ChooseTarget(member.character));
    const Ref<GameObject> target = character->GetMoveTarget();
    // Gives up only if there is neither a target nor a carried item, and raises the same flag as
    // an arrival. The item is checked after ChooseTarget, which may have released it.
    if (!target && !character->GetCarriedItem()) {
        character->Trace("Has nothing to seek");
        done = true;
        return;
    }
    // With an arriveDistance of 10 and a skipMargin of 5, a member up to and including 15 away
    // stays where it is. A zero in either setting turns the skip off.
    if (target && skipMargin != 0 && arriveDistance != 0 &&
        glm::distance(target->Position(), character->GetPosition()) <=
            static_cast<float>(arriveDistance + skipMargin)) {
        skipped.emplace_back(member);
        // One member that is near enough finishes the task for the group, even if others are sent
        // walking.
        done = true;
        return;
    }

    const LevelSession& session = LevelSession::Instance();
    // The source is tested before its state is read, as the level may have none.
    const bool huntsPlayer =
        character->state.flaggedTarget && session.alertSource && session.alertSource->state.isPlayer;
    // With an alert level of 300 and walkFrames of 50, a hunter of the player gets 300 frames and
    // other members get 50. Both limits are set before MoveToTarget starts the walk they apply to.
    character->params.SetWalkTimeLimit(huntsPlayer ? session.alertLevel : walkFrames);
    character->params.SetArriveDistance(arriveDistance);
    character->SetMoveSpeed(movement, kNpcSpeedFactor);
    character->PlayAnimation(startAnimation);
    const auto onArrival = [this, character] {
        done = true;
        FinishSeek(*character, arrivalAnimation);
    };
    character->MoveToTarget({this, onArrival}, ModeFor(follow));
}

Ref<GameObject> SeekTargetTask::ChooseTarget(const CharacterPtr& character) const {
    // If the variable exists it decides alone. An empty list, or a first entry that has left the
    // level, gives null and does not fall back on `kind`.
    if (const auto list = Owner().GetVariable<NpcList>(targets)) {
        return !list->value.empty() && IsInLevel(list->value.front()) ? &list->value.front()->Object() : nullptr;
    }
    switch (kind) {
        case SeekKind::Unchanged: break;
        case SeekKind::SceneObject: return GameObject::Find(namePrefix);
        case SeekKind::Character:
            for (const CharacterPtr& other : CharacterRegistry::GetCharacterPlaces()) {
                // The first match in registry order is taken, not the nearest. Characters without
                // a body object are passed over.
                if (other && other->body.bodyObject && other->MatchesName(namePrefix)) return other->body.bodyObject;
            }
            break;
        case SeekKind::UsableObject:
            for (const Ref<UsableObject>& usable : UsableObjectFactory::GetInstance().GetAll()) {
                // An empty prefix matches each name, so it picks the first usable object in the
                // list.
                if (usable && usable->Object().Name().starts_with(namePrefix)) return usable->Object();
            }
            break;
        case SeekKind::CarriedItem: return CarriedObjectOf(*character);
        case SeekKind::Spawner:
            // The item is let go only if there is a spawner to walk to. This is the one kind where
            // choosing a target also changes the character.
            if (character->spawner) ItemRegistry::ReleaseItem(character, character->GetCarriedItem());
            return character->spawner;
    }
    return nullptr;
}

TaskStatus SeekTargetTask::OnUpdate() {
    for (const Ref<NpcBrain>& member : Members()) {
        // A skipped member's flags are those of an earlier walk.
        if (!IsInLevel(member) || std::find(skipped.begin(), skipped.end(), member) != skipped.end()) continue;
        const CharacterParams& params = member->character->params;
        // A walk that is done without an arrival has run out of frames. This is tested before
        // `done`, so one such member fails the task even if another has arrived.
        if (params.IsWalkDone() && !params.HasArrived()) return TaskStatus::Failure;
    }
    return RunUntil(done);
}

void TouchPlayerTask::Declare(Settings& settings) {
    settings.Add("arriveDistance", arriveDistance);
    settings.Add("follow", follow);
    settings.Add("arrivalAnimation", arrivalAnimation);
    settings.Add("speedFactor", speedFactor);
}

void TouchPlayerTask::OnAwake() {
    // Looked up once; OnStart relies on the player being there by then.
    control = CharacterRegistry::GetPlayerComponent();
}

void TouchPlayerTask::OnStart() {
    Character& player = *control->character;
    player.SetMoveTarget(CarriedObjectOf(player));
    done = !player.GetMoveTarget();
    // Leaves before the input flag and the tick are set up, so there is nothing to undo.
    if (done) {
        player.Trace("Has nothing to seek");
        return;
    }
    // Decided once for the animation, while the speed is worked out again on each tick.
    const bool rushing = LevelSession::GetPlayMode() == PlayMode::Wrecker && player.state.GetEffectAmount() > 0;
    player.params.SetArriveDistance(arriveDistance);
    player.PlayAnimation(rushing ? CharacterAnimation::RushWalk : CharacterAnimation::Walk);
    TouchInputState::SetExtraFlag(true);
    // Added before the walk begins, so that an arrival finds the tick in place and can remove it.
    Scheduler::AddSecondaryTick({this, &TouchPlayerTask::AdjustPace}, kPaceInterval);
    player.MoveToTarget({this, &TouchPlayerTask::OnArrival}, ModeFor(follow));
}

void TouchPlayerTask::AdjustPace() {
    // The tick may fire after the player's character has gone.
    if (!control || !control->character) return;
    Character& player = *control->character;
    if (LevelSession::GetPlayMode() == PlayMode::Wrecker && !player.state.IsEffectMarked()) {
        player.SetDirectionalParticles(true);
    }
    const bool runs = TouchInputState::IsModifier() && player.params.GetStamina() > 0;
    // Running out of stamina also clears the modifier, so the player keeps walking until the
    // modifier is set again, even if stamina has come back.
    if (!runs) TouchInputState::Set({.modifier = false});
    player.SetMoveSpeed(runs ? MovementType::Run : MovementType::Walk, speedFactor);
    player.RefreshIcons();
}

void TouchPlayerTask::OnArrival() {
    done = true;
    FinishSeek(*control->character, arrivalAnimation);
    TouchInputState::Set({.modifier = false});
    TouchInputState::SetExtraFlag(false);
    // Built from the same task and method as in OnStart, which is how the scheduler can tell which
    // tick to remove.
    Scheduler::RemoveSecondaryTick({this, &TouchPlayerTask::AdjustPace});
}

TaskStatus TouchPlayerTask::OnUpdate() {
    const CharacterParams& params = control->character->params;
    // The walk's own flags are asked before `done`, so an arrival gives Failure although OnArrival
    // has raised `done`.
    return params.IsWalkDone() && params.HasArrived() ? TaskStatus::Failure : RunUntil(done);
}
