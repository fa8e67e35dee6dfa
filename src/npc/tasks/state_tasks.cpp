/*
 * Changes the state flags of members and feeds them stimuli. Each flag has a three-way setting,
 * which the two Apply overloads turn into a setter call, a plain write or nothing. Some flags have
 * side effects on the meter, the voice or the running tree, so the order of the steps in ActOn
 * matters.
 */
#include "npc/tasks/state_tasks.h"

#include "characters/appearance/character_skin.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "npc/stimuli/stimulus_system.h"
#include "platform/assets/settings.h"

namespace {

constexpr int kMeterWhenLyingDown = -80;

// For flags that are changed through a method of CharacterState. Leave makes no call at all; Set
// passes true and Clear passes false.
void Apply(FlagChange change, CharacterState& state, void (CharacterState::*setter)(bool)) {
    if (change != FlagChange::Leave) (state.*setter)(change == FlagChange::Set);
}

void Apply(FlagChange change, bool& flag) {
    if (change != FlagChange::Leave) flag = change == FlagChange::Set;
}

}  // namespace

void SetStateFlagsTask::Declare(Settings& settings) {
    NpcListTask::Declare(settings);
    settings.Add("agitated", agitated);
    settings.Add("knockedOut", knockedOut);
    settings.Add("flaggedTarget", flaggedTarget);
    settings.Add("scriptFlagC", scriptFlagC);
    settings.Add("alerted", alerted);
    settings.Add("scriptFlag", scriptFlag);
    settings.Add("engaged", engaged);
    settings.Add("scriptFlagB", scriptFlagB);
    settings.Add("marked", marked);
    settings.Add("incapacitated", incapacitated);
    settings.Add("approachable", approachable);
    settings.Add("hidden", hidden);
    settings.Add("noRespond", noRespond);
    settings.Add("corpseRemoved", corpseRemoved);
}

void SetStateFlagsTask::ActOn(NpcBrain& member) {
    const CharacterPtr& character = member.character;
    CharacterState& state = character->state;
    // Without a carried item this setting is ignored, whether it says Set or Clear.
    if (character->GetCarriedItem()) Apply(agitated, state, &CharacterState::SetAgitated);
    Apply(knockedOut, state, &CharacterState::SetKnockedOut);
    Apply(alerted, state, &CharacterState::SetAlerted);
    Apply(scriptFlag, state, &CharacterState::SetScriptFlag);
    Apply(scriptFlagC, state.scriptFlagC);
    Apply(engaged, state, &CharacterState::SetEngaged);
    Apply(flaggedTarget, state.flaggedTarget);
    Apply(scriptFlagB, state, &CharacterState::SetScriptFlagB);
    Apply(marked, state, &CharacterState::SetMarked);
    // Tested before the flag is applied below, because the test needs the old state. A member that
    // goes down now has 80 taken off its meter; one that was already incapacitated loses nothing
    // more.
    if (incapacitated == FlagChange::Set && !state.IsIncapacitated()) {
        CharacterRegistry::AddToMeter(character, kMeterWhenLyingDown);
    }
    Apply(incapacitated, state, &CharacterState::SetIncapacitated);
    Apply(approachable, state.approachable);
    Apply(corpseRemoved, state, &CharacterState::SetCorpseRemoved);

    Apply(hidden, state, &CharacterState::SetHidden);
    // The flag is already changed when these calls run. Leave touches neither the voice nor the
    // tree.
    if (hidden == FlagChange::Set) {
        character->GetSkin()->ApplyVoiceVariant();
        member.ResetToActive();
    } else if (hidden == FlagChange::Clear) {
        member.StartBaseTree();
    }
    if (noRespond == FlagChange::Set) {
        state.SetNoRespond(true);
        // If `hidden` was set as well, the voice variant is applied a second time, now with both
        // flags in place.
        character->GetSkin()->ApplyVoiceVariant();
    }
}

void ApplyStimulusTask::Declare(Settings& settings) {
    settings.Add("type", type);
    NpcListTask::Declare(settings);
}

void ApplyStimulusTask::ActOn(NpcBrain& member) {
    // Built anew for each member, so nothing done to it while one member reacts carries over to
    // the next.
    Stimulus stimulus(type);
    StimulusSystem::React(member.character, stimulus);
}
