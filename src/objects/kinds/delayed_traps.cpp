/*
 * Traps that wait a while after they are set, then go off when somebody comes near. Init gives
 * each its stimulus, watch radius and title, ArmAfter starts the delay, and Fire answers the
 * watch. The plain ones spend themselves and emit in Fire. The animated ones leave the emission to
 * the event frame of their used clip, and the launcher has emitted long before, so its Fire mainly
 * changes its looks.
 */
#include "objects/kinds/delayed_traps.h"

#include "audio/sounds.h"
#include "foundation/game_object_util.h"
#include "npc/stimuli/stimulus.h"
#include "objects/kinds/object_texts.h"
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

constexpr int kQuickArmFrames = 200;
constexpr int kLaunchFrames = 5;
// Smaller than kStrikeRadius, 40, so the strike reaches 10 units beyond the watch.
constexpr float kStrikeWatchRadius = 30;
constexpr int kSmallRadius = 15;
constexpr int kLoudRadius = 80;

}  // namespace

void AnimatedDelayedTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    InitTrap(kStrikeWatchRadius, object_texts::kTamperTitle);
    idleClipAnimator = AnimatorOf(GameObjectUtil::FindChild(idleChild, kFidgetChild));
    // Set only if there is an animator, so PlayRandomIdle can use it without a test.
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
        // Rest and fidget take turns. With the clips rest, scratch, strike and yawn, and rest
        // played last, the choices are 1 and 3, and one is drawn. After 3 they are 0 and 1, and
        // the leading 0 brings the rest back. With only rest and strike there is no choice, and
        // the rest repeats.
        lastIdleClip = choices.front() == 0 ? 0 : choices[Random::Range(0, static_cast<int>(choices.size()))];
    }
    idleClipAnimator->Play(clips[lastIdleClip]);
}

void AnimatedDelayedTrap::Fire() {
    Spend();
    PlayUseSound();
    if (const Ref<SpriteAnimator> usedAnimator = AnimatorOf(usedChild)) {
        // Firing does no harm yet: the event frame calls Strike, which gives whoever set the trap
        // off until then to get away.
        usedAnimator->onEvent = {this, &AnimatedDelayedTrap::Strike};
    }
}

void AutoArmedAnimatedTrap::Init(GameObject& object) {
    AnimatedDelayedTrap::Init(object);
    // Strike emits this one. No score listener is added here, unlike in the version that the
    // player arms.
    trapStimulus = MakeStimulus(StimulusType::HugeBlast, kStrikeRadius);
    overlooksPlayer = false;
    // Takes the player's use away, as the arming on the next line needs none.
    MarkUsedUp();
    ArmAfter(kQuickArmFrames);
}

void PlayerArmedAnimatedTrap::Init(GameObject& object) {
    AnimatedDelayedTrap::Init(object);
    SetStimulus(StimulusType::HugeBlast, kStrikeRadius);
    AddStimulusListener(kVictimScore, object_texts::kOverloadPopup);
    SetHintClip(HintClip::Usable);
}

void PlayerArmedAnimatedTrap::Use() {
    UsableObject::Use();
    ArmAfter(kQuickArmFrames);
}

void SmallDelayedTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Burst, kSmallRadius);
    AddStimulusListener(kVictimScore);
    // One radius serves the burst and the watch, so the trap does not go off for somebody beyond
    // its reach. LoudDelayedTrap does the same with 80.
    InitTrap(kSmallRadius, kBaitTitle);
    scanLayerMask = layers::kCharactersAndWallsMask;
    SetHintClip(HintClip::Usable);
}

void SmallDelayedTrap::Use() {
    UsableObject::Use();
    Hide(idleChild);
    Show(activeChild);
    PlayUseSound();
    ArmAfter(kArmFrames);
}

void SmallDelayedTrap::Fire() {
    Spend();
    Emit();
}

void LoudDelayedTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::HugeBlast, kLoudRadius);
    AddStimulusListener(kVictimScore, object_texts::kOverloadPopup);
    InitTrap(kLoudRadius, object_texts::kTamperTitle);
    SetHintClip(HintClip::Usable);
}

void LoudDelayedTrap::Use() {
    UsableObject::Use();
    PlayArmedSound();
    ArmAfter(kArmFrames);
}

void LoudDelayedTrap::Fire() {
    Spend();
    StopArmedSound();
    Emit();
}

void DelayedKnockoutTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Fumes);
    InitTrap(kUsualReach, kDegaussTitle);
}

void DelayedKnockoutTrap::Use() {
    UsableObject::Use();
    Show(activeChild);
    PlaySound(sounds::kSound074, {.loop = true});
    ArmAfter(kArmFrames);
}

void DelayedKnockoutTrap::Fire() {
    Spend();
    // The hum was started as a loop in Use and would not end by itself, so it is stopped under the
    // same name.
    StopSound(sounds::kSound074);
    EmitAt(GetPosition());
    PlaySound(sounds::kSound079);
}

void EffectLauncher::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::HazardSource).Origin = GetEffectPoint2D();
    AddStimulusListener(kVictimScore, kLivePopup);
    InitTrap(kUsualReach, kUnplugTitle);
    SetHintClip(HintClip::Usable);
}

void EffectLauncher::Use() {
    UsableObject::Use();
    Hide(idleChild);
    Show(activeChild);
    // Has to come before Launch, which emits at once.
    ExcludePlayer(*ownStimulus);
    Launch();
}

void EffectLauncher::Launch() {
    // Cleared before ArmAfter, so that the new wait is not cleared as well.
    ClearTimers();
    EmitAt(GetPosition());
    // A wait of 5 frames is enough, as the hazard is already out and the watch only serves the
    // looks.
    ArmAfter(kLaunchFrames, HintClip::Working);
}

void EffectLauncher::Finish() {
    Log::Info("Somebody came near the launched hazard");
    // The watch goes on, and so looks spent again whenever somebody comes near.
    ShowOnly(usedChild);
    ReleaseHint();
}
