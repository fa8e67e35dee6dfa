/*
 * Objects that send out their stimulus again and again for a limited time. The common pattern is a
 * start method that shows the effect and schedules a repeating Pulse and a single Stop, which
 * clears the timers, since the repeating one would otherwise run on. The roller differs in that
 * the end of its tween calls Stop. The cloud adds a wait before it starts and a glow that keeps
 * itself going through fade callbacks, and the last kind uses itself during Init.
 */
#include "objects/kinds/repeating_emitters.h"

#include "audio/sounds.h"
#include "foundation/effects/sprite_emitter.h"
#include "foundation/fade_group.h"
#include "foundation/game_object_util.h"
#include "npc/stimuli/stimulus.h"
#include "objects/base/motion.h"
#include "objects/base/object_names.h"
#include "objects/kinds/object_texts.h"
#include "platform/core/log.h"
#include "presentation/led/led_display.h"
#include "session/objectives/objective_keys.h"
#include "session/objectives/objective_manager.h"

namespace {

const TextKey kSurgeTitle{"object.surge_coil"};

constexpr std::string_view kEffectChild = "Effect";
constexpr std::string_view kGlowChild = "Glow";

constexpr int kPulseFrames = 5;

constexpr int kFieldRadius = 70;
constexpr int kFieldFrames = 150;

constexpr int kRollRadius = 15;
constexpr int kWobbleFrames = 100;
constexpr Leg kRoll{{0, -500, 0}, 5, Ease::InCubic};

constexpr int kCloudRadius = 60;
constexpr int kCloudDelayFrames = 360;
constexpr int kCloudPulseFrames = 10;
constexpr int kCloudFrames = 1900;
constexpr int kGlowRiseSteps = 5;
constexpr int kGlowSteps = 10;
constexpr double kDimGlow = 0.5;

constexpr int kSteamFrames = 200;

}  // namespace

void PulsingLethalField::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::DisposeAll, kFieldRadius);
    AddStimulusListener(kVictimScore, object_texts::kOverloadPopup);
    ScheduleRefresh();
    scanLayerMask = layers::kSightMask;
    SetHintClip(HintClip::Usable);
    FormatTitle(kSurgeTitle);
}

void PulsingLethalField::Use() {
    UsableObject::Use();
    Hide(focusChild);
    StartPulsing();
}

void PulsingLethalField::StartPulsing() {
    LedDisplay::SetPaused(true);
    Hide(idleChild);
    Show(activeChild);
    // 150 frames with a pulse every 5 make about 30 pulses.
    Schedule(kFieldFrames, {this, &PulsingLethalField::Stop}, Repeat::No);
    Schedule(kPulseFrames, {this, &PulsingLethalField::Pulse}, Repeat::Yes);
    ForceHint(HintClip::Working);
}

void PulsingLethalField::Stop() {
    Show(usedChild);
    Hide(activeChild);
    ClearTimers();
    ReleaseHint();
}

void RollingHazard::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Crush, kRollRadius);
    AddStimulusListener(kVictimScore);
    Show(idleChild);
    SetHintClip(HintClip::Usable);
    FormatTitle(object_texts::kReleaseTitle);
}

void RollingHazard::Use() {
    UsableObject::Use();
    Show(activeChild);
    Hide(idleChild);
    Schedule(kWobbleFrames, {this, &RollingHazard::Roll}, Repeat::No);
    // Pulsing starts at once, so the object is already dangerous during the 100 frames before it
    // rolls.
    Schedule(kPulseFrames, {this, &RollingHazard::Pulse}, Repeat::Yes);
    PlaySound(sounds::kSound110, {.loop = true});
}

void RollingHazard::Pulse() {
    // The exclusion has to be in place before Emit sends the stimulus out, so it is renewed on
    // each pulse.
    ExcludePlayer(*ownStimulus);
    Emit();
}

void RollingHazard::Roll() {
    // The end of this 500-unit leg, five seconds on, is what stops the pulses and the looping
    // sound.
    Travel(levelObject, kRoll).OnUpdate({this, &RollingHazard::KeepDepth}).OnComplete({this, &RollingHazard::Stop});
}

void RollingHazard::Stop() {
    StopSound(sounds::kSound110);
    ClearTimers();
    Hide(activeChild);
}

void DelayedLethalCloud::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::DisposeAll, kCloudRadius);
    scanLayerMask = layers::kSightMask;
    effectChild = FindChild(kEffectChild);
    SetHintClip(HintClip::Usable);
    FormatTitle(object_texts::kSwitchOnTitle);
}

void DelayedLethalCloud::Use() {
    UsableObject::Use();
    Hide(idleChild, focusChild);
    Show(activeChild);
    ForceHint(HintClip::Armed);
    // After this wait of 360 frames the cloud pulses for 1900 more, so it stops 2260 frames after
    // use, about 38 seconds at 60 frames a second.
    Schedule(kCloudDelayFrames, {this, &DelayedLethalCloud::StartPulsing}, Repeat::No);
}

void DelayedLethalCloud::StartPulsing() {
    Show(effectChild);
    ObjectiveManager::Instance().Progress(objective_keys::kCloudReleased);
    PlaySound(sounds::kSound080, {.loop = true, .follows = false});
    ReleaseHint();
    if (const Ref<GameObject> glow = GameObjectUtil::FindChild(effectChild, kGlowChild)) {
        glowFade = FadeGroup::Create(glow);
        // The two callbacks form a loop: a fade with reset ends in GlowDown, a plain fade in
        // GlowUp. The glow climbs from 0 to 1 in 5 steps, then swings between 1 and 0.5 in 10
        // steps each way. Both are attached before the first fade starts, so that its end is not
        // missed.
        glowFade->onResetFadeDone = {this, &DelayedLethalCloud::GlowDown};
        glowFade->onFadeDone = {this, &DelayedLethalCloud::GlowUp};
        glowFade->FadeToWithReset(kGlowRiseSteps, FadeGroup::Reset::ToZero, 0, 1);
    }
    Schedule(kCloudPulseFrames, {this, &DelayedLethalCloud::Pulse}, Repeat::Yes);
    Schedule(kCloudFrames, {this, &DelayedLethalCloud::Stop}, Repeat::No);
}

void DelayedLethalCloud::GlowDown() {
    glowFade->FadeTo(kGlowSteps, 0, kDimGlow);
}

void DelayedLethalCloud::GlowUp() {
    glowFade->FadeToWithReset(kGlowSteps, FadeGroup::Reset::No, 0, 1);
}

void DelayedLethalCloud::Stop() {
    if (glowFade) {
        // Both callbacks are changed before the last fade, or its end would call GlowUp and light
        // the glow again.
        glowFade->onResetFadeDone = nullptr;
        glowFade->onFadeDone = {this, &DelayedLethalCloud::Spent};
        glowFade->FadeTo(kGlowSteps, 0, 0);
    }
    Hide(idleChild, activeChild);
    StopSound(sounds::kSound080);
    ClearTimers();
    ReleaseHint();
}

void DelayedLethalCloud::Spent() {
    // The glow sits below effectChild, so hiding that waits until the fade-out is done.
    Hide(effectChild);
    Show(usedChild);
}

void StartupNotifyEmitter::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::SmokeCloud);
    // Use restarts the emitter straight away, so it must be found first.
    FindParts();
    Use();
}

void StartupNotifyEmitter::FindParts() {
    emitter = GameObjectUtil::FindChildComponent<SpriteEmitter>(FindChild(kEffectChild), object_names::kTrail);
}

void StartupNotifyEmitter::Use() {
    UsableObject::Use();
    StartPulsing();
}

void StartupNotifyEmitter::StartPulsing() {
    HideLooks();
    RestartEmitter();
    Schedule(kPulseFrames, {this, &StartupNotifyEmitter::Pulse}, Repeat::Yes);
    // 200 frames with a pulse every 5 make about 40 pulses.
    Schedule(kSteamFrames, {this, &StartupNotifyEmitter::Stop}, Repeat::No);
}

void StartupNotifyEmitter::RestartEmitter() {
    if (emitter) emitter->RestartTree();
}

void StartupNotifyEmitter::Stop() {
    Log::Info("A start-up emitter has run dry");
    HideLooks();
    ClearTimers();
    ResetEmitter();
}

void StartupNotifyEmitter::ResetEmitter() {
    Log::Info("A start-up emitter resets its particles");
    if (emitter) emitter->ResetTree();
}
