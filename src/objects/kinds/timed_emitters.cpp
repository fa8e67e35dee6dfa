/*
 * Drives objects that emit their stimulus by timer or by clip event rather than simply on use.
 * Each Use starts a chain of scheduled callbacks, and a repeating emission runs until a Stop
 * method clears the object's timers. The spill starts itself from Init, the charge lights its fuse
 * there, and the other two wait to be used. Hints forced while an object is at work are released
 * on the same path that ends the work.
 */
#include "objects/kinds/timed_emitters.h"

#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "foundation/effects/sprite_emitter.h"
#include "foundation/game_object_util.h"
#include "npc/stimuli/stimulus.h"
#include "npc/stimuli/stimulus_system.h"
#include "objects/base/object_names.h"
#include "objects/base/usable_object_settings.h"
#include "objects/kinds/object_texts.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "session/objectives/objective_manager.h"

namespace {

const TextKey kChimeTitle{"object.cuckoo_clock"};
const TextKey kDemolishedPopup{"score.demolished"};

constexpr std::string_view kParticleHolder = "Effects";
constexpr std::string_view kParticlesChild = "Particles";
constexpr std::string_view kFlashChild = "Flash";
constexpr std::string_view kSecondPoint = "SecondPoint";
constexpr std::string_view kBurstChild = "Burst";
/// Sweepers are built for spills.
constexpr std::string_view kSparedBodies = "sweeper";

constexpr int kSpillRadius = 65;
constexpr int kIgnitionFrames = 50;
constexpr int kSpreadFrames = 360;
constexpr int kPulseFrames = 7;
constexpr int kPulses = 84;

constexpr int kFuseFrames = 360;
constexpr int kChargeRadius = 30;
constexpr int kShockwaveRadius = 50;
constexpr int kChargeScore = 30;

constexpr int kCrushRadius = 15;
constexpr int kBurstFrames = 3;
constexpr float kEmitterReach = 30;
constexpr int kSlammerRestFrames = 100;

}  // namespace

void DelayedHazardEmitter::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Snare, kSpillRadius);
    particleHolder = FindChild(kParticleHolder);
    particles = GameObjectUtil::FindChildComponent<ParticleSystem>(particleHolder, kParticlesChild);
    // Nobody has to set off a spill: it starts as soon as it is set up. The stimulus and the
    // particles must be ready by now, since Use works with both.
    Use();
}

void DelayedHazardEmitter::Use() {
    UsableObject::Use();
    pulseCount = 0;
    SetVisualActive(true);
    SpareNamedCharacters();
    Ignite();
}

void DelayedHazardEmitter::SpareNamedCharacters() {
    // The registry is read once for each use, before the first pulse, and the exclusion then holds
    // for the pulses that follow.
    for (const CharacterPtr& spared : CharacterRegistry::FindByName(kSparedBodies)) {
        ownStimulus->Exclude(spared->GetBodyId());
    }
}

void DelayedHazardEmitter::Ignite() {
    ShowOnly(activeChild);
    ForceHint(HintClip::Armed);
    if (particles) particles->Play();
    Schedule(kIgnitionFrames, {this, &DelayedHazardEmitter::WaitLonger}, Repeat::No);
}

void DelayedHazardEmitter::WaitLonger() {
    // This wait follows the ignition wait, so the pulse timer is not even started until 50 + 360 =
    // 410 frames after use.
    Schedule(kSpreadFrames, {this, &DelayedHazardEmitter::StartPulses}, Repeat::No);
}

void DelayedHazardEmitter::StartPulses() {
    Schedule(kPulseFrames, {this, &DelayedHazardEmitter::Pulse}, Repeat::Yes);
}

void DelayedHazardEmitter::Pulse() {
    Emit();
    // The count goes up after the emission, so the 84th pulse still emits and then stops the
    // spill. At seven frames apart, the first and the last pulse lie 83 * 7 = 581 frames from each
    // other. Use sets the count to zero, without which a second run would end after a single
    // pulse.
    if (++pulseCount >= kPulses) Stop();
}

void DelayedHazardEmitter::Stop() {
    HideLooks();
    ClearTimers();
    if (particles) particles->Stop();
    ReleaseHint();
}

void TimedCharge::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::LargeBlast, kChargeRadius);
    scanLayerMask = layers::kSightMask;
    AddStimulusListener(kChargeScore, kDemolishedPopup);
    Show(idleChild);
    PlaySound(sounds::kSound061, {.loop = true});
    kindFlag = true;
    ForceHint(HintClip::Armed);
    // The fuse ends in the same Use that a player triggers, so both ways of setting it off share
    // one path.
    Schedule(kFuseFrames, {this, &TimedCharge::Use}, Repeat::No);
}

void TimedCharge::FindEmitter() {
    emitterHolder = FindChild(kParticleHolder);
    chargeEmitter = GameObjectUtil::FindChildComponent<SpriteEmitter>(emitterHolder, object_names::kMarker);
}

void TimedCharge::RestartEmitter() {
    if (chargeEmitter) chargeEmitter->RestartTree();
}

void TimedCharge::Use() {
    UsableObject::Use();
    Detonate();
}

void TimedCharge::Detonate() {
    // Set off by hand, it must not go off again when the fuse would have run out.
    ClearTimers();
    ShowOnly(usedChild);
    // The sound was started as a loop in Init and would go on after the blast if it were not
    // stopped here.
    StopSound(sounds::kSound061);
    EmitAt(GetPosition());
    ObjectiveManager::Instance().Progress(objective_keys::kChargeDetonated);
    // The blast has to be emitted before the stimulus is set anew, because the second emission
    // uses the new kind and radius. Somebody 20 away is within the blast's 30, while somebody 40
    // away is reached only by the sleep pulse, which goes out to 50.
    SetStimulus(StimulusType::SleepPulse, kShockwaveRadius).Sounds = sounds::kEmptySound;
    EmitAt(GetPosition());
    ReleaseHint();
}

void DurationEmitter::Init(GameObject& object) {
    UsableObject::Init(object);
    flashChild = GameObjectUtil::FindChild(usedChild, kFlashChild);
    secondPoint = FindChild(kSecondPoint);
    burstStimulus = MakeStimulus(StimulusType::Crush, kCrushRadius);
    scanRadius = kEmitterReach;
    // Settings are optional, and a zero in them means that the default stays. A radius of 0 with a
    // duration of 200 keeps the crush radius of 15 but halves the 400 ticks of emission.
    if (const Ref<UsableObjectSettings> settings = object.GetComponent<UsableObjectSettings>()) {
        if (settings->radius != 0) burstStimulus->Radius = settings->radius;
        if (settings->duration != 0) emitTicks = settings->duration;
    }
    Show(idleChild);
    SetHintClip(HintClip::Usable);
    FormatTitle(object_texts::kTamperTitle);
}

void DurationEmitter::Use() {
    UsableObject::Use();
    Hide(focusChild);
    Show(usedChild);
    Schedule(emitTicks, {this, &DurationEmitter::Stop}, Repeat::No);
    if (secondPoint) {
        if (mainSprite && mainSprite->FlipX()) {
            // The point is a child with a local offset of its own, which does not follow a flipped
            // sprite. Negating x mirrors it: an offset of 12 becomes -12.
            GameObjectUtil::SetX(secondPoint, Space::Local, -secondPoint->LocalPosition().x);
        }
        // This repeats until Stop clears it, which makes about 133 bursts for the default 400
        // ticks. The choice is made once here, so EmitTwice can rely on having a second point.
        Schedule(kBurstFrames, {this, &DurationEmitter::EmitTwice}, Repeat::Yes);
    } else {
        Schedule(kBurstFrames, {this, &DurationEmitter::EmitOnce}, Repeat::Yes);
    }
    ForceHint(HintClip::Working);
    PlaySound(sounds::kSound169, {.noise = true});
}

void DurationEmitter::EmitTwice() const {
    EmitOnce();
    StimulusSystem::Emit(*burstStimulus, nullptr, secondPoint->Position());
}

void DurationEmitter::Stop() {
    Show(usedChild);
    // The flash is a child of the used look, so it is hidden by itself while the rest of that look
    // stays up.
    Hide(flashChild);
    ReleaseHint();
    ClearTimers();
}

void TargetedSlammer::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Crush, kCrushRadius);
    scanRadius = kCrushRadius;
    AddStimulusListener(kVictimScore);
    Show(idleChild);
    SetHintClip(HintClip::Usable);
    FormatTitle(kChimeTitle);
}

void TargetedSlammer::Use() {
    UsableObject::Use();
    Show(activeChild);
    const Ref<SpriteAnimator> activeAnimator = AnimatorOf(activeChild);
    if (!FindTargetOrRearm() || !activeAnimator) return;
    activeAnimator->Play();
    // Any event of the clip strikes, whatever its number, so a clip with two events would strike
    // twice.
    activeAnimator->onEvent = {this, [this](int /*number*/) { Strike(); }};
}

void TargetedSlammer::Strike() {
    Hit();
    // The rest is scheduled after a miss as well as after a hit, since Hit returns here either
    // way.
    Schedule(kSlammerRestFrames, {this, &UsableObject::Rearm}, Repeat::No);
}

void TargetedSlammer::Hit() {
    ExcludePlayer(*ownStimulus);
    Emit();
    // Use found a target when the clip began, but it can have moved off by the event frame, so the
    // result is checked again here. A miss gives up the used-up mark and skips the burst.
    if (!ownStimulus->LastReached) {
        ClearUsedUp();
        return;
    }
    if (const auto burstEmitter = GameObjectUtil::FindChildComponent<SpriteEmitter>(levelObject, kBurstChild)) {
        burstEmitter->ResetTree();
    }
    Hide(activeChild);
}
