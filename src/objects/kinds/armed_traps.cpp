#include "objects/kinds/armed_traps.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character_registry.h"
#include "npc/stimuli/stimulus_system.h"
#include "objects/kinds/device_texts.h"
#include "platform/core/log.h"

namespace {

const TextKey kWaterTitle{"object.puffball"};
const TextKey kDispatchedPopup{"score.dispatched"};

constexpr int kArmDelayFrames = 360;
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

void ArmedTrap::InitTrap(const TextKey& title, const TextKey& popup) {
    scanLayerMask = layers::kSightMask;
    AddStimulusListener(kVictimScore, popup);
    Show(idleChild);
    FormatTitle(title);
}

void ArmedTrap::StartCountdown() {
    Schedule(kArmDelayFrames, {this, &ArmedTrap::Arm}, Repeat::No);
    ForceHint(HintClip::Armed);
}

void ArmedTrap::Arm() {
    Watch(Ignores::Player, {this, &ArmedTrap::Fire});
}

void ArmedTrap::Watch(Ignores ignored, const Callback& onFound) {
    ClearTimers();
    if (ignored == Ignores::Player) excludedBodyIds = {CharacterRegistry::GetPlayerBodyId()};
    if (!onLivingNear.Contains(onFound)) onLivingNear.Add(onFound);
    Schedule(refreshInterval, {this, &ArmedTrap::ScanForLiving}, Repeat::Yes);
}

void ArmedTrap::Detonate(Stimulus& stimulus) {
    ClearTimers();
    AudioManager::Instance().Stop(useSounds);
    StimulusSystem::Emit(stimulus, nullptr, GetEmitPoint());
    ReleaseHint();
}

void ArmedTrap::ShowSpent() {
    Show(usedChild);
    Hide(focusChild, idleChild, activeChild);
}

void SelfArmingTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    trapStimulus = std::make_shared<Stimulus>(StimulusType::HugeBlast);
    trapStimulus->Radius = kBlastRadius;
    scanRadius = kWatchRadius;
    InitTrap(device_texts::kTamperTitle, device_texts::kOverloadPopup);
    Hide(focusChild);
    Show(activeChild);
    startQueue.EnqueueWait(kSelfArmSoundFrames);
    startQueue.Enqueue({this, &SelfArmingTrap::PlayArmedSound});
    Schedule(kSelfArmFrames, {this, &SelfArmingTrap::Arm}, Repeat::No);
    ForceHint(HintClip::Armed);
    MarkUsedUp();
}

void SelfArmingTrap::Arm() {
    Watch(Ignores::Nobody, {this, &SelfArmingTrap::Fire});
}

void SelfArmingTrap::Fire() {
    ShowSpent();
    Detonate(*trapStimulus);
}

void DelayedArmTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::HugeBlast, kBlastRadius);
    scanRadius = kWatchRadius;
    ScheduleRefresh();
    InitTrap(device_texts::kTamperTitle, device_texts::kOverloadPopup);
    SetHintClip(HintClip::Usable);
}

void DelayedArmTrap::Use() {
    UsableObject::Use();
    Hide(focusChild);
    Show(activeChild);
    PlayArmedSound();
    StartCountdown();
}

void DelayedArmTrap::Fire() {
    ShowSpent();
    Detonate(*ownStimulus);
}

void NarrowDelayedArmTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::HugeBlast, kNarrowBlastRadius);
    scanRadius = kNarrowWatchRadius;
    ScheduleRefresh();
    InitTrap(device_texts::kTamperTitle, device_texts::kOverloadPopup);
    SetHintClip(HintClip::Usable);
}

void NarrowDelayedArmTrap::Use() {
    UsableObject::Use();
    PlayArmedSound();
    StartCountdown();
}

void NarrowDelayedArmTrap::Fire() {
    Show(activeChild);
    Hide(idleChild);
    Detonate(*ownStimulus);
    Schedule(kBurnFrames, {this, &NarrowDelayedArmTrap::Spent}, Repeat::No);
}

void NarrowDelayedArmTrap::Spent() {
    ClearTimers();
    ShowSpent();
}

void WideDelayedArmTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Burst);
    ScheduleRefresh();
    InitTrap(kWaterTitle, {});
    scanLayerMask = layers::kCharactersAndWallsMask;
    SetHintClip(HintClip::Usable);
}

void WideDelayedArmTrap::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
    Show(activeChild);
    StartCountdown();
}

void WideDelayedArmTrap::Fire() {
    ShowSpent();
    ClearTimers();
    Emit();
    PlaySound(sounds::kSound075);
    ReleaseHint();
}

void ArmOnUseTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Swallow).Sounds = sounds::kSound098;
    scanRadius = kUnderfootRadius;
    ScheduleRefresh();
    InitTrap(device_texts::kTamperTitle, kDispatchedPopup);
}

void ArmOnUseTrap::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
    Show(activeChild);
    Arm();
}

void ArmOnUseTrap::Fire() {
    ShowSpent();
    ClearTimers();
    EmitAt(GetPosition());
}

void CooldownTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Dispose);
    ScheduleRefresh();
    InitTrap(device_texts::kOperateTitle, kDispatchedPopup);
}

void CooldownTrap::Use() {
    UsableObject::Use();
    ExcludePlayer(*ownStimulus);
    Fire();
    Schedule(kCooldownFrames, {this, &CooldownTrap::Arm}, Repeat::No);
}

void CooldownTrap::Fire() {
    Log::Info("A cooldown trap fires {}", NameOf(ownStimulus->Type));
    ShowSpent();
    ClearTimers();
    EmitAt(GetPosition());
}

void CooldownTrap::Arm() {
    Log::Info("A cooldown trap has cooled");
    Watch(Ignores::Player, {this, &CooldownTrap::Ready});
}

void CooldownTrap::Ready() {
    if (!IsUsable()) Log::Info("A cooldown trap is ready");
    SetUsable(true);
    Show(idleChild);
    Hide(usedChild);
    ClearUsedUp();
}
