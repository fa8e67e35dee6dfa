/*
 * Runs devices that look for a target when used and go no further without one. The tiring and
 * missable devices start a strike and leave the emission to the strike event, with the follow-up
 * in OnStrikeDone; the splash device emits inside Use and animates afterwards. The tiring devices
 * share a running reaction count, which decides between re-arming and a long rest. The missable
 * device has no such choice, as its strike ends in wreckage.
 */
#include "objects/kinds/strike_devices.h"

#include "audio/sounds.h"
#include "npc/stimuli/stimulus.h"
#include "objects/kinds/object_texts.h"
#include "platform/render/sprite_animator.h"
#include "session/achievements/achievement_manager.h"

namespace {

const TextKey kForgeTitle{"object.drop_hammer"};
const TextKey kFocusTitle{"object.burning_glass"};
const TextKey kDiveTitle{"object.diving_bell"};
const TextKey kWaxedPopup{"score.waxed"};

constexpr std::string_view kPreHitChild = "PreHit";
constexpr std::string_view kPostHitChild = "PostHit";
constexpr std::string_view kIdleClip = "idle";
constexpr std::string_view kCoolDownClip = "cool_down";
constexpr std::string_view kWarmUpClip = "warm_up";
constexpr std::string_view kMissedClip = "missed";
constexpr std::string_view kRestingClip = "resting";

constexpr int kVictimsBeforeRest = 3;
constexpr int kCoolingRestFrames = 18000;
constexpr int kRestFrames = 10000;
constexpr int kMissableRadius = 32;
constexpr float kSplashRadius = 40;

}  // namespace

void TiringStrikeDevice::InitDevice(const TextKey& title) {
    SetStimulus(StimulusType::Shock);
    InitStrike();
    FormatTitle(title);
}

// The reaction count runs on from strike to strike, so a miss shows as a count that did not move.
// If one strike takes it from 0 to 2 and the next leaves it at 2, the second says that there was
// no target. The old count must be compared before it is overwritten.
void TiringStrikeDevice::Strike() {
    Emit();
    if (ownStimulus->ReactionCount == lastReachCount) SayNoTarget();
    lastReachCount = ownStimulus->ReactionCount;
}

void TiringStrikeDevice::OnStrikeDone() {
    Hide(activeChild);
    Show(idleChild);
    strikeAnimator->StopAndResetFrame();
    // The limit is tested only between strikes, so one strike can overshoot it: a count of 2
    // re-arms, and two more reactions make 4 and bring on the rest.
    if (ownStimulus->ReactionCount < kVictimsBeforeRest) {
        Rearm();
        return;
    }
    // Both counts go back together. With the old value left in lastReachCount, a later strike that
    // happened to climb to that same number would pass for a miss.
    ownStimulus->ReactionCount = lastReachCount = 0;
    StartRest();
}

void CoolingStrikeDevice::Init(GameObject& object) {
    UsableObject::Init(object);
    InitDevice(kForgeTitle);
    idleAnimator = AnimatorOf(idleChild);
    resetIdleOnFocus = true;
    idleAnimator->Play(kIdleClip);
}

void CoolingStrikeDevice::Use() {
    UsableObject::Use();
    if (!FindTargetOrRearm()) return;
    PlaySound(sounds::kSound082, {.follows = false});
    StartStrike();
}

void CoolingStrikeDevice::Strike() {
    TiringStrikeDevice::Strike();
    // The base strike has just updated lastReachCount, so this reports the running total since the
    // last rest: 2 and then 3 for a strike on two followed by a strike on one.
    AchievementManager::Instance().ReportAmount(StatEvent::DeviceReached, lastReachCount);
}

void CoolingStrikeDevice::OnStrikeDone() {
    TiringStrikeDevice::OnStrikeDone();
    // The rest survives this, because CoolDown has only started a clip by now. Its timer is set by
    // WaitRest, once that clip has completed; a rest timer scheduled directly in StartRest would
    // be wiped here.
    ClearTimers();
}

void CoolingStrikeDevice::CoolDown() {
    SetUsable(false);
    Hide(focusChild);
    idleAnimator->Play(kCoolDownClip);
    idleAnimator->onCompleted = {this, &CoolingStrikeDevice::WaitRest};
}

void CoolingStrikeDevice::WaitRest() {
    Schedule(kCoolingRestFrames, {this, &CoolingStrikeDevice::WarmUp}, Repeat::No);
}

void CoolingStrikeDevice::WarmUp() {
    // It becomes usable as the warm-up begins, but Rearm waits for the end of the clip.
    SetUsable(true);
    idleAnimator->Play(kWarmUpClip);
    idleAnimator->onCompleted = {this, &CoolingStrikeDevice::BackToIdle};
}

void CoolingStrikeDevice::BackToIdle() {
    idleAnimator->Play(kIdleClip);
    Rearm();
}

void StrikeDevice::Init(GameObject& object) {
    UsableObject::Init(object);
    InitDevice(kFocusTitle);
}

void StrikeDevice::Use() {
    UsableObject::Use();
    if (FindTargetOrRearm()) StartStrike();
}

void StrikeDevice::StartRest() {
    Schedule(kRestFrames, {this, &StrikeDevice::Rest}, Repeat::No);
}

void MissableStrikeDevice::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Swallow, kMissableRadius).Sounds = sounds::kSound099;
    InitStrike();
    usedAnimator = AnimatorOf(usedChild);
    FormatTitle(kDiveTitle);
}

void MissableStrikeDevice::Use() {
    UsableObject::Use();
    if (FindTargetOrRearm()) StartStrike();
}

void MissableStrikeDevice::Strike() {
    Emit();
    if (!ownStimulus->LastReached) SayNoTarget();
}

void MissableStrikeDevice::OnStrikeDone() {
    LeaveWreckage();
    // This comes after LeaveWreckage, so that the missed clip plays on the look that is left
    // behind. A used look without an animator stays as it is.
    if (!ownStimulus->LastReached && usedAnimator) usedAnimator->Play(kMissedClip);
}

void SplashStrikeDevice::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Swallow, strikeRadius).Sounds = sounds::kSound090;
    AddStimulusListener(kVictimScore, kWaxedPopup);
    scanLayerMask = layers::kSightMask;
    activeAnimator = AnimatorOf(activeChild);
    preHitChild = FindChild(kPreHitChild);
    postHitChild = FindChild(kPostHitChild);
    idleAnimator = AnimatorOf(idleChild);
    idleAnimator->Play(kIdleClip);
    Show(idleChild);
    SetHintClip(HintClip::Usable);
    FormatTitle(object_texts::kOperateTitle);
}

void SplashStrikeDevice::Use() {
    UsableObject::Use();
    ExcludePlayer(*ownStimulus);
    if (!FindTargetOrRearm()) return;
    Emit();
    // The search and the emission are separate steps, so a target that was found may still not be
    // reached. Only the emission's own result decides between a hit and a miss.
    if (ownStimulus->LastReached) {
        Hit();
    } else {
        Miss();
    }
}

void SplashStrikeDevice::Hit() {
    Show(activeChild);
    Hide(focusChild, idleChild);
    activeAnimator->Play();
    // The splash carries further than the strike: with the strike radius at 25, a character 35
    // away is not taken but is still sent searching.
    SelectCharacters(*this, NpcTreeId::Search, kSplashRadius);
    activeAnimator->onCompleted = {this, &SplashStrikeDevice::AfterHit};
}

void SplashStrikeDevice::Miss() {
    SayNoTarget();
    Rearm();
}

void SplashStrikeDevice::AfterHit() {
    activeAnimator->StopAndResetFrame();
    // Nothing in this class shows the pre-hit child again, so the change of look outlasts the rest
    // and every later use.
    Hide(activeChild, preHitChild);
    Show(idleChild, postHitChild);
    Schedule(restTicks, {this, &SplashStrikeDevice::BackToIdle}, Repeat::No);
    idleAnimator->Play(kRestingClip);
}

void SplashStrikeDevice::BackToIdle() {
    idleAnimator->Play(kIdleClip);
    Rearm();
}
