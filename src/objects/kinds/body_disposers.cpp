/*
 * Runs the machines that dispose of one victim, or of one after another. Use calls TakeVictim, a
 * timer leaves the body lying for a moment, and then it vanishes and a sequence may play. The
 * rearming machine rests and starts over. The others share CaptureDisposer, which goes from
 * ScheduleCapture to Capture to ShowSpent and lets each type override the last two.
 */
#include "objects/kinds/body_disposers.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "npc/stimuli/stimulus.h"
#include "objects/base/object_names.h"
#include "objects/kinds/object_texts.h"
#include "platform/core/log.h"
#include "platform/render/sprite_animator.h"
#include "session/objectives/objective_manager.h"

namespace {

const TextKey kFeedTitle{"object.feed"};
const TextKey kPlayTitle{"object.claw_machine"};
const TextKey kFreezeTitle{"object.blast_freezer"};
const TextKey kDisposeTitle{"object.dispose"};
const TextKey kMulchedPopup{"score.mulched"};
const TextKey kSpunPopup{"score.spun_dry"};
const TextKey kFrozenPopup{"score.on_ice"};
const TextKey kNoVictim{"player.no_victim"};

constexpr std::string_view kFocusAlternateChild = "FocusAlternate";

constexpr int kMouthRadius = 20;
constexpr int kRearmingRadius = 25;
constexpr int kObjectiveRadius = 26;
constexpr int kDisposalRadius = 35;
constexpr float kAudienceDistance = 60;
constexpr float kPrizeReach = 10;
constexpr int kRestFrames = 100;

}  // namespace

void RearmingBodyDisposer::Init(GameObject& object) {
    UsableObject::Init(object);
    InitDisposer(kRearmingRadius, kDisposeTitle, object_texts::kRecycledPopup).Sounds = sounds::kSound086;
    scanLayerMask = layers::kSightMask;
    ScheduleRefresh();
    Hide(idleChild);
}

void RearmingBodyDisposer::Use() {
    UsableObject::Use();
    Hide(focusChild);
    Show(activeChild);
    // With nobody to take, the cycle ends here, before any timer has been set.
    if (!TakeVictim()) return;
    if (const Ref<SpriteAnimator> activeAnimator = AnimatorOf(activeChild)) activeAnimator->Play();
    Schedule(kVanishFrames, {this, &RearmingBodyDisposer::Vanish}, Repeat::No);
}

void RearmingBodyDisposer::Vanish() {
    VanishVictim();
    // Keeps the machine from being used during its rest. Counted from the use, the body vanishes
    // at frame 20 and the machine is ready again at frame 120.
    SetUsable(false);
    Schedule(kRestFrames, {this, &RearmingBodyDisposer::Ready}, Repeat::No);
}

void RearmingBodyDisposer::Ready() {
    Rearm();
    // Follows Rearm so that the idle look ends up hidden whatever Rearm has shown.
    Hide(idleChild);
}

void CaptureDisposer::Init(GameObject& object) {
    UsableObject::Init(object);
    InitSequence();
    focusAlternate = FindChild(kFocusAlternateChild);
    markerChild = FindChild(object_names::kMarker);
}

void CaptureDisposer::ScheduleCapture() {
    // Capture is virtual, so the pointer to the base method still reaches the override of the
    // derived machine. The same holds for ShowSpent below.
    Schedule(kVanishFrames, {this, &CaptureDisposer::Capture}, Repeat::No);
}

void CaptureDisposer::Capture() {
    VanishVictim();
    PlaySequence({this, &CaptureDisposer::ShowSpent});
}

void CaptureDisposer::ShowSpent() {
    Hide(idleChild);
    Show(usedChild);
    Hide(sequenceChild);
}

void CaptureDisposer::LeavePlayerOut() {
    // There may be no player yet, and then nothing is excluded. The stimulus is covered later all
    // the same, because TakeVictim excludes the player again at each use.
    if (!CharacterRegistry::GetPlayer()) return;
    const int playerBody = CharacterRegistry::GetPlayerBodyId();
    excludedBodyIds.push_back(playerBody);
    ExcludePlayer(*ownStimulus);
}

void CaptureDisposer::StartMotor() const {
    PlaySound(sounds::kSound080, {.loop = true, .follows = false});
}

void CaptureDisposer::StopMotor() {
    // Stops the motor by its sound, so it has to name the same one that StartMotor loops.
    StopSound(sounds::kSound080);
}

void CapturingBodyDisposer::Init(GameObject& object) {
    CaptureDisposer::Init(object);
    InitDisposer(kMouthRadius, kFeedTitle, kMulchedPopup);
    Show(idleChild, markerChild);
    // Comes after InitDisposer because LeavePlayerOut, which Ready calls, works on the own
    // stimulus.
    Ready();
}

void CapturingBodyDisposer::Ready() {
    Show(activeChild);
    StartMotor();
    LeavePlayerOut();
}

void CapturingBodyDisposer::Capture() {
    VanishVictim();
    // Shown, its clip starts by itself.
    ShowSequence();
    if (const Ref<SpriteAnimator> animator = AnimatorOf(sequenceChild)) {
        // Does what PlaySequence would do, but without calling Play, since showing the child
        // already starts the clip. If there is no animator, ShowSpent is not called.
        animator->onCompleted = {this, &CapturingBodyDisposer::ShowSpent};
    }
}

void CapturingBodyDisposer::ShowSpent() {
    CaptureDisposer::ShowSpent();
    Hide(activeChild, markerChild);
}

void CapturingBodyDisposer::Use() {
    UsableObject::Use();
    Dispose();
}

void CapturingBodyDisposer::Dispose() {
    if (!TakeVictim()) {
        // Nobody was taken, so the machine goes back to its running look and its motor.
        Ready();
        return;
    }
    DrawOnlookers();
    Hide(idleChild);
    Show(activeChild);
    Hide(focusChild);
    ScheduleCapture();
    // The motor falls silent as soon as somebody is in the machine, 20 frames before the body
    // vanishes.
    StopMotor();
}

void TalkingBodyDisposer::Init(GameObject& object) {
    CaptureDisposer::Init(object);
    InitDisposer(kMouthRadius, kFeedTitle, kSpunPopup);
    scanLayerMask = layers::kSightMask;
    ScheduleRefresh();
    focusAnimator = AnimatorOf(focusAlternate);
    Ready();
}

void TalkingBodyDisposer::Ready() {
    Hide(idleChild);
    Show(activeChild);
    // Heard from where its idle look stands, which need not be the object's origin.
    AudioManager& audio = AudioManager::Instance();
    audio.Play(sounds::kSound080, SoundCategory::Effects, Playback::Loop);
    audio.PlayAt(sounds::kSound080, nullptr, idleChild ? idleChild->Position() : GetPosition());
    LeavePlayerOut();
}

void TalkingBodyDisposer::Use() {
    UsableObject::Use();
    Dispose();
}

void TalkingBodyDisposer::Dispose() {
    if (!TakeVictim()) {
        Ready();
        return;
    }
    StopMotor();
    // TakeVictim can succeed without reaching a character, so this is checked before anything is
    // scheduled.
    if (!Victim()) {
        Say(kNoVictim);
        return;
    }
    Hide(usedChild, focusChild);
    DrawOnlookers();
    ScheduleCapture();
}

void TalkingBodyDisposer::Capture() {
    // The running look has to go before the sequence plays in its place. The rest is the shared
    // capture.
    Hide(activeChild);
    CaptureDisposer::Capture();
}

void ObjectiveBodyDisposer::Init(GameObject& object) {
    CaptureDisposer::Init(object);
    InitDisposer(kObjectiveRadius, kPlayTitle, object_texts::kOverloadPopup);
    scanLayerMask = layers::kSightMask;
    // The scan reaches only 10, although the stimulus reaches 26: the two radii serve different
    // steps and are set separately.
    scanRadius = kPrizeReach;
    ScheduleRefresh();
}

void ObjectiveBodyDisposer::Use() {
    UsableObject::Use();
    if (!TakeVictim()) return;
    ObjectiveManager::Instance().Progress(objective_keys::kBodyDisposed);
    Dispose();
}

void ObjectiveBodyDisposer::Dispose() {
    Hide(usedChild, focusChild, activeChild);
    Log::Info("Making a prize of {}", Victim() ? Victim()->GetDisplayName() : "nobody");
    if (Victim()) {
        // Onlookers get the Gawk tree within 60 instead of the default Search within 40, so more
        // of them come and they behave differently.
        DrawOnlookers(NpcTreeId::Gawk, kAudienceDistance);
        ScheduleCapture();
    } else {
        Say(kNoVictim);
        // Nobody was caught, so the machine is made ready for another try instead of being spent.
        Rearm();
    }
}

void WideBodyDisposer::Init(GameObject& object) {
    CaptureDisposer::Init(object);
    InitDisposer(kDisposalRadius, kFreezeTitle, kFrozenPopup);
    scanLayerMask = layers::kSightMask;
    ScheduleRefresh();
}

void WideBodyDisposer::Use() {
    UsableObject::Use();
    if (TakeVictim()) Dispose();
}

void WideBodyDisposer::Dispose() {
    Hide(focusChild, idleChild);
    Show(activeChild, markerChild);
    // Shown already while the victim lies there. After 20 frames the shared Capture removes the
    // body, plays the clip and hooks ShowSpent to its end.
    ShowSequence();
    DrawOnlookers();
    if (Victim()) ScheduleCapture();
}

void WideBodyDisposer::ShowSpent() {
    // The shared part swaps idle for used. The active and marker children were shown by Dispose,
    // so they have to be hidden here as well.
    CaptureDisposer::ShowSpent();
    Hide(activeChild, markerChild);
}
