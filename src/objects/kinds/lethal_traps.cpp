/*
 * Implements traps that kill through a stimulus, either directly in Use or when the active clip
 * reaches its event. For the second sort StartStrike plays the clip and passes its event and its
 * end to the OnStrikeEvent and OnStrikeDone of the kind, so the time between use and blow is set
 * by the clip. ExcludePlayer is called before the emission in the traps that spare the player. The
 * marking trap stands apart, with one stimulus to look for a target and another to strike.
 */
#include "objects/kinds/lethal_traps.h"

#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/items/item_registry.h"
#include "npc/stimuli/stimulus.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"

namespace {

const TextKey kPourTitle{"object.oil_urn"};
const TextKey kOverheatTitle{"object.boiler"};
const TextKey kPressTitle{"object.press"};
const TextKey kPunchTitle{"object.boxing_arm"};
const TextKey kToppleTitle{"object.shelf_stack"};
const TextKey kStampTitle{"object.rubber_stamp"};
const TextKey kFriedPopup{"score.deep_fried"};
const TextKey kBlastPopup{"score.under_pressure"};
const TextKey kStampedPopup{"score.cancelled"};

constexpr std::string_view kSwapChild = "Swap";
constexpr std::string_view kBrokenSprite = "broken";

constexpr int kTrapRadius = 25;
constexpr int kPunchRadius = 20;
constexpr int kCrashRadius = 40;
constexpr int kStampRadius = 8;

}  // namespace

void InstantLethalTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Crush, kTrapRadius).Sounds = sounds::kSound089;
    AddStimulusListener(kVictimScore, kFriedPopup);
    scanLayerMask = layers::kSightMask;
    ScheduleRefresh();
    SetHintClip(HintClip::Usable);
    FormatTitle(kPourTitle);
}

void InstantLethalTrap::Use() {
    UsableObject::Use();
    ShowOnly(usedChild);
    // Stops the refresh scheduled in Init, as the trap is spent.
    ClearTimers();
    Emit();
}

void EffectPointBlast::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Blast);
    AddStimulusListener(kVictimScore, kBlastPopup);
    Show(idleChild);
    Hide(focusChild, usedChild);
    ScheduleRefresh();
    FormatTitle(kOverheatTitle);
    SetSwapIdleOnFocus(true);
}

void EffectPointBlast::Use() {
    UsableObject::Use();
    ExcludePlayer(*ownStimulus);
    // The focus look is optional, hence the test. It is destroyed and not just hidden, so it
    // cannot be shown again after the blast.
    if (focusChild) focusChild->Destroy();
    ClearTimers();
    Hide(idleChild);
    Show(usedChild);
    // The blast starts from the effect point, not from the object's usual emit point, so moving
    // that child moves the area it reaches.
    EmitAt(effectPointChild->Position());
    PlaySound(sounds::kSound113, {.follows = false});
}

void StrikingTrap::InitStrike() {
    strikeAnimator = AnimatorOf(activeChild);
    scanLayerMask = layers::kSightMask;
    SetHintClip(HintClip::Usable);
    AddStimulusListener(kVictimScore);
}

// Nobody is hit yet when this returns. The blow comes with the clip's event, and a clip without
// one would play through and harm nobody.
void StrikingTrap::StartStrike() {
    Hide(focusChild, idleChild);
    Show(activeChild);
    strikeAnimator->Play();
    // The event number is dropped, so every event in the clip counts as a blow. The call is
    // virtual and reaches the kind's own handler.
    strikeAnimator->onEvent = {this, [this](int /*number*/) { OnStrikeEvent(); }};
    strikeAnimator->onCompleted = {this, &StrikingTrap::OnStrikeDone};
}

void StrikingTrap::LeaveWreckage() {
    strikeAnimator->Stop();
    ShowOnly(usedChild);
    ScatterItems();
}

void AnimatedStrikeTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Swallow, kTrapRadius).Sounds = sounds::kSound085;
    InitStrike();
    FormatTitle(kPressTitle);
}

void AnimatedStrikeTrap::Use() {
    UsableObject::Use();
    // Without a target the use ends here, before the sound and the clip, and the trap is not
    // spent.
    if (!FindTargetOrRearm()) return;
    PlayUseSound();
    StartStrike();
}

void AnimatedStrikeTrap::OnStrikeEvent() {
    ExcludePlayer(*ownStimulus);
    Emit();
}

void AnimatedStrikeTrap::OnStrikeDone() {
    strikeAnimator->Stop();
    ShowOnly(usedChild);
    ItemRegistry::MarkChanged();
}

void RearmingStrikeTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    idleAnimator = AnimatorOf(idleChild);
    focusAnimator = AnimatorOf(focusChild);
    SetStimulus(StimulusType::Shock, kPunchRadius);
    InitStrike();
    FormatTitle(kPunchTitle);
}

void RearmingStrikeTrap::Use() {
    UsableObject::Use();
    if (!FindTargetOrRearm()) return;
    ExcludePlayer(*ownStimulus);
    StartStrike();
}

void RearmingStrikeTrap::OnStrikeEvent() {
    Emit();
    // A target was found when the trap was used, but it may have moved away before the clip's
    // event, so the result of the blow itself is tested.
    if (!ownStimulus->LastReached) SayNoTarget();
}

void RearmingStrikeTrap::OnStrikeDone() {
    Rearm();
    strikeAnimator->StopAndResetFrame();
    ClearTimers();
}

void ScatterCrusher::Init(GameObject& object) {
    UsableObject::Init(object);
    // The breakable part is optional. Without it swapSprite stays empty and OnStrikeEvent skips
    // the change of sprite.
    if (const Ref<GameObject> part = FindChild(kSwapChild)) swapSprite = part->GetComponent<Sprite>();
    // The blow must not end with the first victim, since it is meant for everyone within a radius
    // of 40.
    SetStimulus(StimulusType::Swallow, kCrashRadius).StopAfterFirst = false;
    InitStrike();
    FormatTitle(kToppleTitle);
}

// Unlike the other striking traps, it looks for no target first: it comes down even if nobody is
// there, and the player is not excluded.
void ScatterCrusher::Use() {
    UsableObject::Use();
    StartStrike();
}

void ScatterCrusher::OnStrikeEvent() {
    Emit();
    if (swapSprite) swapSprite->SetFrame(kBrokenSprite);
}

void ScatterCrusher::OnStrikeDone() {
    LeaveWreckage();
}

void MarkingTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    // The killing shot has its own small radius of 8. The search for a target does not use it, so
    // a target can be found and the shot still miss.
    shotStimulus = MakeStimulus(StimulusType::Crush, kStampRadius);
    shotStimulus->StopAfterFirst = true;
    scanLayerMask = layers::kSightMask;
    // The own stimulus only measures whether anybody is about, so a stamped victim earns nothing.
    AddStimulusListener(kVictimScore, kStampedPopup);
    SetHintClip(HintClip::Usable);
    FormatTitle(kStampTitle);
}

void MarkingTrap::Use() {
    UsableObject::Use();
    Hide(focusChild);
    Show(activeChild);
    ExcludePlayer(*shotStimulus);
    if (!FindTargetOrRearm()) return;
    // Every shot adds the mark again: marking twice changes nothing but the log.
    shotStimulus->Listeners.emplace_back(this, &MarkingTrap::MarkVictim);
    // The listener has to be in place by now, as the mark is set while the shot is being
    // delivered.
    EmitSecond(*shotStimulus);

    const CharacterPtr& victim = shotStimulus->LastReached;
    // A shot that reached nobody, or only the player, counts as a miss: the trap is rearmed and
    // keeps its timers. Only a real victim leads on to the used look.
    if (!victim || victim->state.isPlayer) {
        Rearm();
        return;
    }
    ShowOnly(usedChild);
    ClearTimers();
    ItemRegistry::MarkChanged();
}

void MarkingTrap::MarkVictim() {
    // Relies on LastReached being set before the listeners are called; it is dereferenced without
    // a test.
    CharacterState& victim = shotStimulus->LastReached->state;
    Log::Info("Marking a victim; marked before: {}", victim.GetObjectFlag());
    victim.SetObjectFlag(true);
}
