/*
 * Drives objects that affect an area for a fixed number of frames. Init finds the particle or
 * sprite emitter and sets up the stimulus and hint, Use starts the effect, and a closing handler
 * clears the timers and switches the looks. The timed cloud and the knockout blast call Use at the
 * end of their own Init, while the shaking machine and the leak wait to be used. The two clouds
 * send a new smoke pulse each time, whereas the blast and the leak emit the stimulus set in Init.
 */
#include "objects/kinds/area_emitters.h"

#include "audio/sounds.h"
#include "foundation/effects/sprite_emitter.h"
#include "npc/stimuli/stimulus_system.h"
#include "objects/kinds/object_texts.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_animator.h"

namespace {

const TextKey kLeakPopup{"score.cold_snap"};

constexpr std::string_view kCloud = "Cloud";
constexpr std::string_view kBlast = "Blast";
constexpr std::string_view kValve = "Valve";

constexpr int kCloudFrames = 1200;
constexpr int kFuseFrames = 360;

constexpr int kShakeInterval = 3;
constexpr int kMachineFrames = 2000;
constexpr int kLoopSoundDelay = 60;

constexpr int kLeakRadius = 15;
constexpr int kLeakInterval = 2;
constexpr int kLeakFrames = 1000;

void EmitStatusPulse(Vec3 point) {
    Stimulus pulse(StimulusType::SmokePulse);
    StimulusSystem::Emit(pulse, nullptr, point);
}

// Gives null when the parent itself is null, so an object built without that child simply has no
// emitter. A parent that does exist needs a `Cloud` child.
Ref<SpriteEmitter> CloudUnder(const Ref<GameObject>& parent) {
    return parent ? parent->FindChild(kCloud)->GetComponent<SpriteEmitter>() : nullptr;
}

}  // namespace

void TimedStatusCloud::Init(GameObject& object) {
    UsableObject::Init(object);
    // The cloud works with fresh pulses, never with this.
    SetStimulus(StimulusType::Strike).Radius = 0;
    cloudParticles = FindChild(kCloud)->GetComponent<ParticleSystem>();
    // Comes last because Use plays cloudParticles, which must have been looked up by then.
    Use();
}

void TimedStatusCloud::Use() {
    UsableObject::Use();
    HideLooks();
    if (cloudParticles) cloudParticles->Play();
    PlaySound(sounds::kSound078);
    // Pulses on every frame, so that whoever walks in late is still caught. The timer repeats
    // until End clears it after 1200 frames.
    Schedule(1, {this, &TimedStatusCloud::Pulse}, Repeat::Yes);
    Schedule(kCloudFrames, {this, &TimedStatusCloud::End}, Repeat::No);
}

void TimedStatusCloud::Pulse() {
    EmitStatusPulse(GetEmitPoint());
}

void TimedStatusCloud::End() {
    HideLooks();
    ClearTimers();
    if (cloudParticles) cloudParticles->Stop();
}

void DelayedKnockoutBlast::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::SleepPulse);
    Show(idleChild);
    // Knocked-out victims earn nothing, whatever it is listening for.
    AddStimulusListener(kVictimScore);
    SetHintClip(HintClip::Usable);
    blastEmitter = CloudUnder(FindChild(kBlast));
    Use();
}

void DelayedKnockoutBlast::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
    Show(activeChild);
    Schedule(kFuseFrames, {this, &DelayedKnockoutBlast::Blast}, Repeat::No);
    // The forced hint stays for the whole fuse of 360 frames, until Blast releases it.
    ForceHint(HintClip::Armed);
}

void DelayedKnockoutBlast::Blast() {
    ShowOnly(usedChild);
    ClearTimers();
    Emit();
    ReleaseHint();
    if (blastEmitter) blastEmitter->RestartTree();
}

void ShakingCloudMachine::Init(GameObject& object) {
    UsableObject::Init(object);
    FormatTitle(object_texts::kLetLooseTitle);
    SetHintClip(HintClip::Usable);
    cloudEmitter = CloudUnder(activeChild);
}

void ShakingCloudMachine::Use() {
    UsableObject::Use();
    Hide(focusChild);
    cloudEmitter->RestartTree();
    Schedule(kShakeInterval, {this, &ShakingCloudMachine::ShakeAndPulse}, Repeat::Yes);
    Schedule(kMachineFrames, {this, &ShakingCloudMachine::End}, Repeat::No);
    PlaySound(sounds::kSound092, {.fadeIn = true});
    Schedule(kLoopSoundDelay, {this, &ShakingCloudMachine::StartLoopSound}, Repeat::No);
}

void ShakingCloudMachine::ShakeAndPulse() {
    // The step flips sign on each call: up 1, down 1, up 1. The child therefore never strays more
    // than one step from where it stood, however long the machine runs.
    idleChild->SetPosition(idleChild->Position() + Vec3(0, shakeStep, 0));
    shakeStep = -shakeStep;
    EmitStatusPulse(GetEmitPoint());
}

void ShakingCloudMachine::StartLoopSound() {
    PlaySound(sounds::kSound172, {.loop = true, .fadeIn = true});
}

void ShakingCloudMachine::End() {
    ClearTimers();
    // Clearing the timers ends the shaking and the pulses, but a looping sound goes on until it is
    // stopped by name.
    StopSound(sounds::kSound172);
    cloudEmitter->ResetTree();
    Show(usedChild);
}

void LeakEmitter::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Crush, kLeakRadius);
    AddStimulusListener(kVictimScore, kLeakPopup);
    SetHintClip(HintClip::Usable);
    FormatTitle(object_texts::kDischargeTitle);
    leakEmitter = CloudUnder(idleChild);
    leakAnimator = AnimatorOf(activeChild->FindChild(kValve));
}

void LeakEmitter::Use() {
    UsableObject::Use();
    // Not in Init: a level's objects may be spawned before its player.
    ExcludePlayer(*ownStimulus);
    Show(activeChild);
    // The valve's clip decides when the leak begins, not the use itself. The event number is
    // ignored, so it makes no difference which event the clip raises.
    leakAnimator->onEvent = {this, [this](int /*number*/) { StartLeak(); }};
}

void LeakEmitter::StartLeak() {
    leakEmitter->SetMirrorTree(IsMirrored());
    leakEmitter->RestartTree();
    // Emitting every 2 frames for 1000 frames gives about 500 emissions, so somebody who enters
    // the radius of 15 halfway through is reached too.
    Schedule(kLeakInterval, {this, &LeakEmitter::Leak}, Repeat::Yes);
    Schedule(kLeakFrames, {this, &LeakEmitter::End}, Repeat::No);
}

void LeakEmitter::Leak() {
    Emit();
}

void LeakEmitter::End() {
    ClearTimers();
    Hide(activeChild);
    Show(usedChild);
    leakEmitter->ResetTree();
}
