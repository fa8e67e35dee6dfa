// The part of Character that changes which tree a character runs.

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "npc/brain/npc_brain.h"
#include "npc/trees/npc_tree_cache.h"
#include "npc/trees/npc_tree_table.h"
#include "npc/trees/tree_names.h"
#include "session/level_session.h"

namespace {

constexpr int kMeterForWakingInArms = 15;

/// A pause before it falls due cancels it, so a character that dies or is knocked out meanwhile stays down.
Callback DeferredStart(const Ref<Behavior>& behavior) {
    // Built the same way for the start and for the cancelling, so that PauseTree can name the
    // pending call without a stored handle.
    return {behavior, &Behavior::Play};
}

}  // namespace

// A miss in the pool falls back to a new instance, and Fresh never asks the pool. The result is
// still none when the id has no tree.
TreeRef Character::GetTreeAsset(NpcTreeId id, TreeSource source) {
    const TreeRef idle = source == TreeSource::Cache ? NpcTreeCache::Take(NameOf(id)) : nullptr;
    return idle ? idle : NpcTreeTable::Get(id);
}

void Character::SwitchTreeById(const Ref<NpcBrain>& brain, NpcTreeId id) {
    const TreeRef tree = GetTreeAsset(id, TreeSource::Cache);
    if (!tree || !brain || !brain->character) return;
    if (brain->character->IsTracing()) brain->character->Trace("Switches to " + tree->Name());
    SwitchTree(brain, tree);
}

// A character that the player carries is put down and gets the tree WakeUp instead; the requested
// tree is then not used. One that is dead, out of play or held by someone else keeps its tree and
// its state.
void Character::SwitchTree(const Ref<NpcBrain>& brain, const TreeRef& tree) {
    if (!brain || !brain->character || ReleaseIfHeldByPlayer(brain) || !tree) return;
    const CharacterPtr character = brain->character;
    const CharacterState& state = character->state;
    if (state.IsDead() || state.IsOutOfPlay() || state.GetHolder()) return;

    // Has to come before ApplyTreeIdFlags, which sets flags that this clears. For Accuse, agitated
    // goes to false here and then to true.
    character->ResetTreeState();
    character->RestoreSavedPosition();
    // A tree whose name is no NpcTreeId, such as TaggedCrowd, sets no flags.
    if (const auto id = EnumFromName<NpcTreeId>(tree->Name())) character->ApplyTreeIdFlags(*id);

    // A reference, so the component made below is stored in the brain.
    Ref<Behavior>& behavior = brain->behavior;
    if (!behavior) {
        if (character->IsTracing()) character->Trace("Tree " + tree->Name());
        behavior = brain->Object().GetOrAddComponent<Behavior>();
        behavior->SetTree(tree);
        Scheduler::CallAfterFrames(1, "StartTree", DeferredStart(behavior));
        return;
    }
    if (!behavior->Tree()) {
        character->Die();
        return;
    }
    // Stops the old tree before it goes to the pool, where another character could take it. It
    // also cancels a start still pending from an earlier switch, so that only the new one falls
    // due.
    PauseTree(behavior);
    // The tree that is running already only starts again, and keeps its variables.
    if (behavior->Tree()->Name() == tree->Name()) {
        if (character->IsTracing()) character->Trace("Starts again " + tree->Name());
    } else {
        // Has to come before SetTree: afterwards Tree() would be the new tree, and the pool would
        // offer one that is in use.
        NpcTreeCache::Put(behavior->Tree());
        if (character->IsTracing()) character->Trace("Tree " + tree->Name());
        behavior->SetTree(tree);
    }
    Scheduler::CallAfterFrames(1, "StartTree", DeferredStart(behavior));
}

// True means that the switch has been dealt with here, and SwitchTree goes no further.
bool Character::ReleaseIfHeldByPlayer(const Ref<NpcBrain>& brain) {
    const CharacterPtr character = brain->character;
    if (!CharacterConditions::Check(character, ConditionCode::CarriedByPlayer)) return false;

    const CharacterPtr holder = character->state.GetHolder();
    holder->state.SetLinkedCharacter(nullptr);
    // SwitchTree refuses a character that has a holder, so this has to be cleared before the
    // switch to WakeUp below.
    character->state.SetHolder(nullptr);
    character->depthSorted = true;
    // Down at the holder's feet: the place where it was carried may lie inside a wall.
    brain->Object().SetLocalPosition({});
    // The zero position above is relative to the old parent, so the move to the object root comes
    // second and keeps the place in the world.
    GameObjectUtil::SetParent(LevelSession::GetObjectRoot(), brain->Object(), Reparent::KeepWorldPosition);
    StatusEffects::Expire(holder, StatusEffectId::Carrying);
    SwitchTreeById(brain, NpcTreeId::WakeUp);
    CharacterRegistry::AddToMeter(character, kMeterForWakingInArms);
    // Set after the switch, so that it goes to the new tree and not to the one before. The tree
    // starts a frame later and finds it there.
    brain->behavior->SetVariableValue(tree_variables::kHolder, NpcList{holder->brain});
    return true;
}

void Character::PauseTree(const Ref<Behavior>& behavior) {
    if (!behavior) return;
    behavior->Stop();
    Scheduler::CancelAfterFrames(DeferredStart(behavior));
}

// Plays at once, without the one-frame delay of a switch.
void Character::ResumeTree(const Ref<Behavior>& behavior) {
    if (behavior) behavior->Play();
}

void Character::ResetTreeState() {
    SetHeadOffset({});
    state.SetAgitated(false);
    state.SetAlerted(false);
    state.SetIncapacitated(false);
    state.SetKnockedOut(false);
    state.SetScriptFlagB(false);
    state.approachable = true;
}

// Other ids keep what ResetTreeState left. The on-route flag is not part of that reset, so it
// changes only for the three ids below.
void Character::ApplyTreeIdFlags(NpcTreeId id) {
    if (id == NpcTreeId::Alarm) {
        state.SetAlerted(true);
    } else if (id == NpcTreeId::Search || id == NpcTreeId::Assistant || id == NpcTreeId::Accuse) {
        state.SetOnRoute(false);
        state.SetAgitated(true);
    }
}
