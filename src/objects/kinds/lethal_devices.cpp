/*
 * Implements devices that send out one stimulus per firing. Init sets the stimulus and title
 * through InitDevice, Use starts the firing at once or after a fuse, and FireAt does the part they
 * share. The kinds differ in what follows: two of them read LastReached after the emission to tell
 * a hit from a miss.
 */
#include "objects/kinds/lethal_devices.h"

#include "audio/sounds.h"
#include "npc/stimuli/stimulus.h"
#include "objects/kinds/object_texts.h"
#include "session/level_session.h"

namespace {

const TextKey kCrankTitle{"object.jack_in_the_box"};
const TextKey kPostedPopup{"score.par_avion"};
const TextKey kSurprisePopup{"score.surprise"};
/// The weight's label, the same in every language.
constexpr const char* kWeightPopup = "500 KG";

constexpr int kFuseFrames = 200;

}  // namespace

// Returns the stimulus so that the caller can add its own listener or sounds to it.
Stimulus& LethalDevice::InitDevice(StimulusType type, const TextKey& title) {
    ScheduleRefresh();
    scanLayerMask = layers::kSightMask;
    FormatTitle(title);
    return SetStimulus(type);
}

void LethalDevice::FireAt(Vec3 point) {
    ShowOnly(usedChild);
    // Ends the refresh that InitDevice scheduled, since the device has now gone off.
    ClearTimers();
    EmitAt(point);
}

void InstantLethalDevice::Init(GameObject& object) {
    UsableObject::Init(object);
    // The popup is plain text and not a TextKey, so the score is added by a listener written out
    // here.
    InitDevice(StimulusType::Crush, object_texts::kTamperTitle).Listeners.emplace_back([] {
        LevelSession::AddScoreFromObject(kVictimScore, kWeightPopup);
    });
    SetHintClip(HintClip::Usable);
}

void InstantLethalDevice::Use() {
    UsableObject::Use();
    Fire();
}

void FusedLethalDevice::Init(GameObject& object) {
    UsableObject::Init(object);
    InitDevice(StimulusType::Crush, object_texts::kTamperTitle);
    SetHintClip(HintClip::Usable);
}

void FusedLethalDevice::Use() {
    UsableObject::Use();
    Hide(focusChild);
    Show(activeChild);
    ForceHint(HintClip::Working);
    Schedule(kFuseFrames, {this, &FusedLethalDevice::Fire}, Repeat::No);
}

void FusedLethalDevice::Fire() {
    // The emit point is read when the fuse runs out, not when the device was used.
    FireAt(GetEmitPoint());
    ScatterItems();
    ReleaseHint();
}

void SingleShotDevice::Init(GameObject& object) {
    UsableObject::Init(object);
    InitDevice(StimulusType::Swallow, object_texts::kOperateTitle);
    AddStimulusListener(kVictimScore, kPostedPopup);
}

void SingleShotDevice::Use() {
    UsableObject::Use();
    PlaySound(sounds::kSound060);
    // Must come before Fire, which emits at once.
    ExcludePlayer(*ownStimulus);
    Fire();
}

void SingleShotDevice::Fire() {
    FireAt(GetPosition());
    if (ownStimulus->LastReached) return;
    Hide(usedChild);
    Show(idleChild);
}

void RetryLethalDevice::Init(GameObject& object) {
    UsableObject::Init(object);
    InitDevice(StimulusType::CleanKill, kCrankTitle).Sounds = sounds::kBarkVoice1A;
    AddStimulusListener(kVictimScore, kSurprisePopup);
    SetHintClip(HintClip::Usable);
}

void RetryLethalDevice::Use() {
    UsableObject::Use();
    PlaySound(sounds::kSound083);
    Fire();
}

void RetryLethalDevice::Fire() {
    FireAt(GetEmitPoint());
    // Valid only after FireAt, whose emission sets it. A hit leaves the device in its used look; a
    // miss makes it ready for another try.
    if (ownStimulus->LastReached) return;
    Rearm();
    SayNoTarget();
}
