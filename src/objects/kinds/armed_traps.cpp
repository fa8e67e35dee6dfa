/*
 * Sets up traps that lie armed until their watch notices somebody. Init chooses the stimulus, the
 * score popup and the watch radius; Use, or Init for the self-arming trap, starts the arming; Fire
 * then emits the stimulus and spends the trap. The variants differ in how long arming takes, what
 * they show and how far they reach. The cooldown trap turns this round: its use fires at once, and
 * its watch only makes it ready again.
 */
#include "objects/kinds/armed_traps.h"

#include "audio/sounds.h"
#include "npc/stimuli/stimulus.h"
#include "objects/kinds/object_texts.h"
#include "platform/core/log.h"

namespace {

const TextKey kWaterTitle{"object.puffball"};
const TextKey kDispatchedPopup{"score.dispatched"};

constexpr int kSelfArmFrames = 20;
constexpr int kSelfArmSoundFrames = 5;
constexpr int kBurnFrames = 500;
constexpr int kCooldownFrames = 700;

constexpr int kBlastRadius = 40;
constexpr int kNarrowBlastRadius = 20;
constexpr float kWatchRadius = 30;
constexpr float kNarrowWatchRadius = 15;
constexpr float kUnderfootRadius = 10;

}  // namespace

void SelfArmingTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    // A second stimulus beside the own one. Fire emits this one, so the score listener added
    // below, which hangs on the own stimulus, does not hear it.
    trapStimulus = MakeStimulus(StimulusType::HugeBlast, kBlastRadius);
    AddStimulusListener(kVictimScore, object_texts::kOverloadPopup);
    // Nobody can use it, so it has no refresh to schedule.
    InitWatch(kWatchRadius);
    Show(idleChild);
    FormatTitle(object_texts::kTamperTitle);
    overlooksPlayer = false;
    Show(activeChild);
    // The sound is queued behind a wait of 5 frames and the trap arms after 20, so the warning
    // comes about 15 frames before it can go off.
    startQueue.EnqueueWait(kSelfArmSoundFrames);
    startQueue.Enqueue({this, &SelfArmingTrap::PlayArmedSound});
    ArmAfter(kSelfArmFrames);
    MarkUsedUp();
}

void SelfArmingTrap::Fire() {
    Spend();
    StopArmedSound();
    EmitSecond(*trapStimulus);
}

void DelayedArmTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    // The blast radius of 40 exceeds the watch radius of 30, so whoever sets the trap off at the
    // edge of the watch is still inside the blast. The narrow trap keeps the same relation with 20
    // and 15.
    SetStimulus(StimulusType::HugeBlast, kBlastRadius);
    AddStimulusListener(kVictimScore, object_texts::kOverloadPopup);
    InitTrap(kWatchRadius, object_texts::kTamperTitle);
    SetHintClip(HintClip::Usable);
}

void DelayedArmTrap::Use() {
    UsableObject::Use();
    Show(activeChild);
    PlayArmedSound();
    ArmAfter(kArmFrames);
}

void DelayedArmTrap::Fire() {
    Spend();
    StopArmedSound();
    Emit();
}

void NarrowDelayedArmTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::HugeBlast, kNarrowBlastRadius);
    AddStimulusListener(kVictimScore, object_texts::kOverloadPopup);
    InitTrap(kNarrowWatchRadius, object_texts::kTamperTitle);
    SetHintClip(HintClip::Usable);
}

void NarrowDelayedArmTrap::Use() {
    UsableObject::Use();
    PlayArmedSound();
    ArmAfter(kArmFrames);
}

void NarrowDelayedArmTrap::Fire() {
    Show(activeChild);
    Hide(idleChild);
    // Only stands down here, because the active look has to burn on. Spent calls Spend 500 frames
    // later.
    StandDown();
    StopArmedSound();
    Emit();
    Schedule(kBurnFrames, {this, &NarrowDelayedArmTrap::Spent}, Repeat::No);
}

void WideDelayedArmTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Burst);
    AddStimulusListener(kVictimScore);
    InitTrap(kUsualReach, kWaterTitle);
    scanLayerMask = layers::kCharactersAndWallsMask;
    SetHintClip(HintClip::Usable);
}

void WideDelayedArmTrap::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
    Show(activeChild);
    ArmAfter(kArmFrames);
}

void WideDelayedArmTrap::Fire() {
    Spend();
    Emit();
    PlaySound(sounds::kSound075);
}

void ArmOnUseTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Swallow).Sounds = sounds::kSound098;
    AddStimulusListener(kVictimScore, kDispatchedPopup);
    InitTrap(kUnderfootRadius, object_texts::kTamperTitle);
}

void ArmOnUseTrap::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
    Show(activeChild);
    // Arms without the delay that the other usable traps go through with ArmAfter.
    Arm();
}

void ArmOnUseTrap::Fire() {
    Spend();
    EmitAt(GetPosition());
}

void CooldownTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Dispose);
    AddStimulusListener(kVictimScore, kDispatchedPopup);
    InitTrap(kUsualReach, object_texts::kOperateTitle);
}

void CooldownTrap::Use() {
    UsableObject::Use();
    ExcludePlayer(*ownStimulus);
    // Called directly, so the victim is taken at the moment of use and no watch is involved. The
    // player, who is likely to be standing close, was excluded just before.
    Fire();
    Schedule(kCooldownFrames, {this, &CooldownTrap::Arm}, Repeat::No);
}

void CooldownTrap::Fire() {
    Log::Info("A cooldown trap fires {}", NameOf(ownStimulus->Type));
    Spend();
    EmitAt(GetPosition());
}

void CooldownTrap::Arm() {
    Log::Info("A cooldown trap has cooled");
    ClearTimers();
    // Passing Ready to the watch is what keeps the rested trap from firing by itself. After a use
    // at frame 0 the watch starts at frame 700, and the trap becomes usable again once the watch
    // reports.
    Watch({this, &CooldownTrap::Ready});
}

void CooldownTrap::Ready() {
    Log::Info("A cooldown trap is ready");
    SetUsable(true);
    Show(idleChild);
    Hide(usedChild);
    ClearUsedUp();
}
