#include "objects/kinds/delayed_traps.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character_registry.h"
#include "foundation/game_object_util.h"
#include "npc/stimuli/stimulus.h"
#include "objects/kinds/device_texts.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/sprite_animator.h"

namespace {

const TextKey kBaitTitle{"object.mousetrap"};
const TextKey kDegaussTitle{"object.degausser"};
const TextKey kUnplugTitle{"object.junction_box"};
const TextKey kLivePopup{"score.live_wire"};
const ClipName kStrikeClip{"strike"};

constexpr std::string_view kFidgetChild = "Fidget";

constexpr int kShortWait = 200;
constexpr int kLongWait = 360;
constexpr int kLaunchWait = 5;
constexpr int kStrikeRadius = 40;
constexpr float kStrikeWatchRadius = 30;
constexpr int kSmallRadius = 15;
constexpr int kLoudRadius = 80;
constexpr float kUsualWatchRadius = 50;

}  // namespace

void DelayedTrap::InitTrap(float watchRadius, const TextKey& title) {
    scanRadius = watchRadius;
    scanLayerMask = layers::kSightMask;
    ScheduleRefresh();
    Show(idleChild);
    FormatTitle(title);
}

void DelayedTrap::ArmAfter(int frames, HintClip warning) {
    Hide(focusChild);
    ForceHint(warning);
    Schedule(frames, {this, &DelayedTrap::Arm}, Repeat::No);
}

void DelayedTrap::Arm() {
    ClearTimers();
    if (overlooksPlayer) excludedBodyIds.push_back(CharacterRegistry::GetPlayerBodyId());
    onLivingNear.Add({this, &DelayedTrap::Fire});
    Schedule(refreshInterval, {this, &DelayedTrap::ScanForLiving}, Repeat::Yes);
}

void DelayedTrap::ShowSpent() {
    Show(usedChild);
    Hide(focusChild, idleChild, activeChild);
    ClearTimers();
    ReleaseHint();
}

void AnimatedDelayedTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::HugeBlast, kStrikeRadius);
    InitTrap(kStrikeWatchRadius, device_texts::kTamperTitle);
    idleClipAnimator = AnimatorOf(GameObjectUtil::FindChild(idleChild, kFidgetChild));
    if (idleClipAnimator) idleClipAnimator->onCompleted = {this, &AnimatedDelayedTrap::PlayRandomIdle};
}

void AnimatedDelayedTrap::PlayRandomIdle() {
    const auto& clips = idleClipAnimator->Library()->Clips();
    std::vector<int> choices;
    for (int i = 0; i < std::ssize(clips); ++i) {
        if (i != lastIdleClip && clips[i].name != kStrikeClip) choices.push_back(i);
    }
    // The first clip is the rest between the others.
    if (!choices.empty()) {
        lastIdleClip = choices.front() == 0 ? 0 : choices[Random::Range(0, static_cast<int>(choices.size()))];
    }
    idleClipAnimator->Play(clips[lastIdleClip]);
}

void AnimatedDelayedTrap::Fire() {
    ShowSpent();
    PlayUseSound();
    if (const Ref<SpriteAnimator> usedAnimator = AnimatorOf(usedChild)) {
        usedAnimator->onEvent = {this, [this](int /*number*/) { Emit(); }};
    }
}

void AutoArmedAnimatedTrap::Init(GameObject& object) {
    AnimatedDelayedTrap::Init(object);
    overlooksPlayer = false;
    MarkUsedUp();
    ArmAfter(kShortWait);
}

void PlayerArmedAnimatedTrap::Init(GameObject& object) {
    AnimatedDelayedTrap::Init(object);
    AddStimulusListener(kVictimScore, device_texts::kOverloadPopup);
    SetHintClip(HintClip::Usable);
}

void PlayerArmedAnimatedTrap::Use() {
    UsableObject::Use();
    ArmAfter(kShortWait);
}

void SmallDelayedTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Burst, kSmallRadius);
    AddStimulusListener(kVictimScore);
    InitTrap(kSmallRadius, kBaitTitle);
    scanLayerMask = layers::kCharactersAndWallsMask;
    SetHintClip(HintClip::Usable);
}

void SmallDelayedTrap::Use() {
    UsableObject::Use();
    Hide(idleChild);
    Show(activeChild);
    PlayUseSound();
    ArmAfter(kLongWait);
}

void SmallDelayedTrap::Fire() {
    ShowSpent();
    Emit();
}

void LoudDelayedTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::HugeBlast, kLoudRadius);
    AddStimulusListener(kVictimScore, device_texts::kOverloadPopup);
    InitTrap(kLoudRadius, device_texts::kTamperTitle);
    SetHintClip(HintClip::Usable);
}

void LoudDelayedTrap::Use() {
    UsableObject::Use();
    PlaySound(useSounds, {.loop = true});
    ArmAfter(kLongWait);
}

void LoudDelayedTrap::Fire() {
    ShowSpent();
    AudioManager::Instance().Stop(useSounds);
    Emit();
}

void DelayedKnockoutTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Fumes);
    InitTrap(kUsualWatchRadius, kDegaussTitle);
}

void DelayedKnockoutTrap::Use() {
    UsableObject::Use();
    Show(activeChild);
    PlaySound(sounds::kSound074, {.loop = true});
    ArmAfter(kLongWait);
}

void DelayedKnockoutTrap::Fire() {
    ShowSpent();
    AudioManager::Instance().Stop(sounds::kSound074);
    EmitAt(GetPosition());
    PlaySound(sounds::kSound079);
}

void EffectLauncher::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::HazardSource).Origin = GetEffectPoint2D();
    AddStimulusListener(kVictimScore, kLivePopup);
    InitTrap(kUsualWatchRadius, kUnplugTitle);
    SetHintClip(HintClip::Usable);
}

void EffectLauncher::Use() {
    UsableObject::Use();
    Hide(idleChild);
    Show(activeChild);
    ExcludePlayer(*ownStimulus);
    Launch();
}

void EffectLauncher::Launch() {
    ClearTimers();
    EmitAt(GetPosition());
    ArmAfter(kLaunchWait, HintClip::Working);
}

void EffectLauncher::Fire() {
    Log::Info("Somebody came near the launched hazard");
    ShowSpent();
}
