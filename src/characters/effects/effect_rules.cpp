/*
 * Maps each status effect id to a rule: up to three plain functions and a few timing values.
 * StatusEffect copies the step and timing when it is constructed and runs `start` at once, while
 * StatusEffects asks for the rule again when it needs `revert`. The functions have no memory of
 * their own, so an effect that must remember its progress keeps it in CharacterState. Scales are
 * reset before each round of steps, so a change of pace lasts only while its effect keeps
 * stepping, and needs no revert.
 */
#include "characters/effects/effect_rules.h"

#include <array>

#include "characters/appearance/character_skin.h"
#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "characters/registry/suspect.h"
#include "characters/rooms/level_map.h"
#include "foundation/localized_text.h"
#include "foundation/scene_names.h"
#include "input/touch/tap_to_move.h"
#include "npc/brain/npc_brain.h"
#include "npc/stimuli/stimulus_system.h"
#include "session/achievements/achievement_manager.h"
#include "session/level_session.h"
#include "ui/hud/speech_bubble.h"

namespace {

using Subject = const CharacterPtr&;

const TextKey kBlameLine{"characters.blame"};
constexpr int kBlameLineFrames = 50;
constexpr float kBlameRadius = 10;
constexpr float kConvertRadius = 30;

// Added to the speed scale of 1.
constexpr float kBoostPace = 0.5F;
constexpr float kPhantomPace = 0.1F;
constexpr float kWreckerPace = -0.25F;
// The paces add up. A character that carries and has the speed boost moves at 1 - 0.2 + 0.5 = 1.3.
constexpr float kCarryingPace = -0.2F;
constexpr float kTraineeCarryingPace = -0.4F;
constexpr float kSprintPace = 0.45F;
constexpr float kRushPace = 0.75F;

// Stamina a step.
constexpr float kSprintStamina = -1;
// Ten sprinting steps cost 10 stamina, which takes ten resting steps or a hundred strolling ones
// to win back.
constexpr float kRestingStamina = 1;
constexpr float kStrollingStamina = 0.1F;
constexpr float kExhaustedStamina = 0.45F;

constexpr float kFullRush = 100;
constexpr float kRushDrain = 0.7F;

constexpr std::array kStrikes{StimulusType::Strike, StimulusType::AreaStrike, StimulusType::HeavyStrike};

bool Is(Subject character, ConditionCode code) {
    return CharacterConditions::Check(character, code);
}

// Searches from the player, not from the character that has the effect, and returns its own list,
// so callers may change the characters while they loop over it.
CharacterList InFrontOfPlayer(ConditionCode code, float radius) {
    return CharacterRegistry::GetCharactersInRadius(
        CharacterRegistry::GetPlayer(), code, {.lineOfSight = true, .facing = true}, layers::kCharactersMask, radius);
}

// Ignores the character it is given and works on the registry's player. The suspect is dropped and
// the responder resumes even when there is no player to disguise.
void PutOnDisguise(Subject /*character*/) {
    DropSuspect();
    if (const CharacterPtr responder = CharacterRegistry::FindActiveRole2()) responder->brain->ResumeCurrentTree();
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    if (!player) return;
    if (player->GetSkin()) player->GetSkin()->SetVariant(SkinVariant::Disguise);
    player->state.SetReporting(false);
}

void BlameBystander(Subject /*character*/) {
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    if (!player) return;
    // Only the spoken line depends on the player being the source of the alert. The search for a
    // bystander below happens either way.
    if (LevelSession::Instance().alertSource == player && player->GetSpeechBubble()) {
        player->GetSpeechBubble()->Show(LocalizedText::Get(kBlameLine), kBlameLineFrames);
    }
    const CharacterList bystanders = InFrontOfPlayer(ConditionCode::Suspect, kBlameRadius);
    // At most one bystander is reported: the first in the list. With nobody in view the effect
    // passes without a report.
    if (!bystanders.empty()) CharacterRegistry::GetInstance().Report(bystanders.front());
}

void ConvertMarked(Subject /*character*/) {
    for (Subject convert : InFrontOfPlayer(ConditionCode::StimulusMarked, kConvertRadius)) {
        if (convert->state.IsDead()) continue;
        convert->state.SetStimulusMark(false);
        convert->state.SetNoRespond(true);
        convert->GetSkin()->ApplyVoiceLibrary();
        convert->Recover();
        // The current action is cancelled, and a carried item released, before the brain enters
        // the new tree.
        convert->brain->CancelAction(CarriedItem::Release);
        convert->brain->EnterEffectTree();
    }
}

void Carry(Subject character) {
    character->params.AddSpeedScale(character->state.playMode == PlayMode::Trainee ? kTraineeCarryingPace
                                                                                   : kCarryingPace);
}

void Sprint(Subject character) {
    // At zero stamina a sprint gives neither pace nor drain, so the character falls back to its
    // other paces.
    if (character->params.GetStamina() <= 0) return;
    character->params.AddSpeedScale(kSprintPace);
    character->params.AddStamina(kSprintStamina);
}

void IgnoreStrikes(Subject character) {
    for (const StimulusType strike : kStrikes) character->state.ignoredStimuli.push_back(strike);
}

// std::erase removes all matching entries: {Strike, Strike, Snare} becomes {Snare}, even if
// another source had added one of the strikes.
void FeelStrikes(Subject character) {
    for (const StimulusType strike : kStrikes) std::erase(character->state.ignoredStimuli, strike);
}

void Blind(Subject character) {
    character->params.AddRadiusScale(-1);
    character->state.SetBlinded(true);
}

// The conditions are tested only when the wait is over. A character who has been picked up, has
// recovered or has left the room by then survives.
void SeizeUp(Subject character) {
    const CharacterState& state = character->state;
    const bool helpless = !state.IsDead() && !state.GetHolder() && (state.IsIncapacitated() || state.IsKnockedOut());
    if (!helpless || !LevelMap::IsSpecialRoom(character->GetRoom())) return;
    CharacterRegistry::KillCharacter(character);
    character->state.objectVictim = true;
}

void DieLate(Subject character) {
    if (!Is(character, ConditionCode::FreeTarget)) return;
    AchievementManager::Instance().Report(StatEvent::KilledByEffect);
    character->state.SetMarked(false);
    CharacterRegistry::KillCharacter(character);
}

void Sicken(Subject character) {
    if (!character->brain) return;
    if (Is(character, ConditionCode::Undisturbed)) Character::SwitchTreeById(character->brain, NpcTreeId::Queasy);
    StatusEffects::Add(character, StatusEffectId::Sickness);
}

void CatchBreath(Subject character) {
    // The lock limits this block to the first step. Without it each step would take away a full
    // bar, stamina could never climb back to full, and the effect would not end.
    if (!character->state.IsEffectLocked()) {
        character->state.SetEffectLocked(true);
        TapToMove::Recenter();
        character->params.AddStamina(-CharacterParams::kFullStamina);
        if (Is(character, ConditionCode::OnItsFeet)) character->PlayAnimation(CharacterAnimation::Exhausted);
    }
    character->params.AddStamina(kExhaustedStamina);
    if (character->params.GetStamina() >= CharacterParams::kFullStamina) {
        // Removes the effect from inside its own step. StatusEffects::Tick holds a pointer to the
        // effect, so it outlives this call.
        StatusEffects::Remove(character, StatusEffectId::Exhausted);
    }
}

void EndExhaustion(Subject character) {
    // Getting up has to run to its end, which is what hands the controls back.
    const bool gettingUp = character->IsPlaying(CharacterAnimation::GetUp);
    if (Is(character, ConditionCode::OnItsFeet) && !character->state.IsOutOfPlay() && !gettingUp) {
        character->ShakeOffExhaustion();
    } else {
        character->state.SetEffectLocked(false);
    }
}

// Refills the amount on the first step only, then drains it on every step, the first one too. The
// effect is persistent, so reaching zero is what ends it from here.
void Rush(Subject character) {
    CharacterState& state = character->state;
    if (!state.IsEffectMarked()) {
        state.SetEffectMarked(true);
        state.SetEffectAmount(kFullRush);
    }
    character->params.AddSpeedScale(kRushPace);
    state.SetEffectAmount(state.GetEffectAmount() - kRushDrain);
    if (state.GetEffectAmount() <= 0) StatusEffects::Remove(character, StatusEffectId::Rush);
}

// Runs when the rush is removed for whatever reason, so a rush cut short also leaves the character
// exhausted.
void EndRush(Subject character) {
    character->state.SetEffectMarked(false);
    character->state.SetEffectAmount(0);
    StatusEffects::Add(character, StatusEffectId::Exhausted);
    // RushStrikes is persistent and has no end of its own; left in the list, it would go on
    // striking after the rush.
    StatusEffects::Remove(character, StatusEffectId::RushStrikes);
}

void StrikeAllRound(Subject character) {
    // The local pointer keeps the stimulus alive through Emit, even if the character's own one is
    // replaced meanwhile.
    const std::shared_ptr<Stimulus> stimulus = character->ownStimulus;
    StimulusSystem::Emit(*stimulus, nullptr, character->GetHeadPosition());
}

void CountDownKnockOut(Subject character) {
    character->state.SetKnockOutTime(character->state.GetKnockOutTime() - 1);
    if (character->state.GetKnockOutTime() > 0) return;
    // The effect leaves the list before Recover runs, so Recover already finds the character
    // without it.
    StatusEffects::Remove(character, StatusEffectId::KnockedOut);
    character->Recover();
}

// A rule stores a plain function pointer, which can't carry a value. Passing the constant as a
// template argument gives each pace its own function; the reference parameter needs a constant
// with static storage, like those above.
template <const float& pace>
void ChangePace(Subject character) {
    character->params.AddSpeedScale(pace);
}

template <const float& amount>
void RefillStamina(Subject character) {
    character->params.AddStamina(amount);
}

template <StimulusType type>
void Ignore(Subject character) {
    character->state.ignoredStimuli.push_back(type);
}

// Turns any bool setter of CharacterState, with a fixed value, into a function that fits a rule.
template <void (CharacterState::*setter)(bool), bool value>
void Set(Subject character) {
    (character->state.*setter)(value);
}

}  // namespace

EffectRule EffectRule::For(StatusEffectId id) {
    using Id = StatusEffectId;
    using State = CharacterState;
    switch (id) {
        case Id::SpeedBoost: return {.step = ChangePace<kBoostPace>, .lifetime = 900};
        case Id::PhantomPace: return {.step = ChangePace<kPhantomPace>, .persistent = true};
        case Id::WreckerPace: return {.step = ChangePace<kWreckerPace>, .persistent = true};
        case Id::Carrying: return {.step = Carry, .persistent = true};
        // These three have no lifetime and aren't persistent, so each lasts a single step and has
        // to be added anew for every tick it should act.
        case Id::Sprint: return {.step = Sprint};
        case Id::Resting: return {.step = RefillStamina<kRestingStamina>};
        case Id::Strolling: return {.step = RefillStamina<kStrollingStamina>};

        case Id::Disguise: return {.step = PutOnDisguise};
        case Id::Blame: return {.step = BlameBystander};
        case Id::Convert: return {.step = ConvertMarked};
        case Id::Rush: return {.step = Rush, .revert = EndRush, .persistent = true};
        // Three ticks of waiting and then the step: it strikes on every fourth tick.
        case Id::RushStrikes: return {.step = StrikeAllRound, .interval = 3, .persistent = true};
        case Id::Exhausted: return {.step = CatchBreath, .revert = EndExhaustion, .persistent = true};

        // `once` matters here: without it, every tick would append three more entries to the
        // ignored stimuli.
        case Id::StrikeProof: return {.step = IgnoreStrikes, .revert = FeelStrikes, .persistent = true, .once = true};
        // Armoured and Insulated have no revert, so removing them leaves the ignored type in the
        // character's list.
        case Id::Armoured: return {.step = Ignore<StimulusType::DisposeAll>, .persistent = true, .once = true};
        case Id::Insulated: return {.step = Ignore<StimulusType::Snare>, .persistent = true, .once = true};

        // Steps on every tick without `once`, so the flag comes back if something else lowers it.
        case Id::MeterFull: return {.step = Set<&State::SetMeterShown, true>, .persistent = true};
        case Id::Blinded: return {.step = Blind, .revert = Set<&State::SetBlinded, false>, .lifetime = 90};
        case Id::Concealed:
            return {
                .step = Set<&State::SetConcealed, true>, .revert = Set<&State::SetConcealed, false>, .lifetime = 45};
        case Id::Agitated:
            return {.step = Set<&State::SetAgitated, true>, .revert = Set<&State::SetAgitated, false>, .lifetime = 105};

        case Id::KnockedOut: return {.step = CountDownKnockOut, .persistent = true};
        case Id::SpecialRoomDeath: return {.step = SeizeUp, .interval = 600};
        // Waits between 600 and 1499 ticks, steps on the tick after that and is then over, since
        // its lifetime is 0.
        case Id::DelayedDeath:
            return {.start = Set<&State::SetMarked, true>, .step = DieLate, .interval = 600, .intervalLimit = 1500};
        case Id::Sickness: return {.step = Sicken, .interval = 300, .intervalLimit = 600};
        // None, InertA and InertB end up here: no functions, no wait, and an end after the first
        // step.
        default: return {};
    }
}
