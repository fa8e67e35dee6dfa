#include "objects/kinds/body_disposers.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character.h"
#include "npc/brain/npc_brain.h"
#include "npc/stimuli/stimulus.h"
#include "objects/kinds/device_texts.h"
#include "objects/base/object_names.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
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
const TextKey kRecycledPopup{"score.recycled"};
const TextKey kNoVictim{"player.no_victim"};

constexpr std::string_view kCaptureChild = "Capture";
constexpr std::string_view kFocusAlternateChild = "FocusAlternate";

constexpr int kMouthRadius = 20;
constexpr int kRearmingRadius = 25;
constexpr int kObjectiveRadius = 26;
constexpr int kDisposalRadius = 35;
constexpr float kScareDistance = 40;
constexpr float kAudienceDistance = 60;
constexpr int kRestFrames = 100;

}  // namespace

Stimulus& BodyDisposer::InitDisposer(int radius, const TextKey& title, const TextKey& popup) {
    SetStimulus(StimulusType::Dispose, radius);
    AddStimulusListener(kVictimScore, popup);
    SetHintClip(HintClip::Usable);
    FormatTitle(title);
    return *ownStimulus;
}

bool BodyDisposer::TakeVictim() {
    ExcludePlayer(*ownStimulus);
    if (!EmitForPlayer()) return false;
    // A wreck does not react, so nothing else would keep the player or a Hauler from picking it up again unseen.
    if (Victim()) Victim()->state.SetHandled(true);
    return true;
}

const CharacterPtr& BodyDisposer::Victim() const {
    return ownStimulus->LastReached;
}

void BodyDisposer::VanishVictim() {
    if (Victim() && Victim()->brain) Victim()->brain->Vanish();
}

void RearmingBodyDisposer::Init(GameObject& object) {
    UsableObject::Init(object);
    InitDisposer(kRearmingRadius, kDisposeTitle, kRecycledPopup).Sounds = sounds::kSound086;
    ScheduleRefresh();
    Hide(idleChild);
}

void RearmingBodyDisposer::Use() {
    UsableObject::Use();
    Hide(focusChild);
    Show(activeChild);
    if (!TakeVictim()) return;
    if (const Ref<SpriteAnimator> activeAnimator = AnimatorOf(activeChild)) activeAnimator->Play();
    Schedule(kVanishFrames, {this, &RearmingBodyDisposer::Vanish}, Repeat::No);
}

void RearmingBodyDisposer::Vanish() {
    VanishVictim();
    Schedule(kRestFrames, {this, &RearmingBodyDisposer::Ready}, Repeat::No);
}

void RearmingBodyDisposer::Ready() {
    Rearm();
    Hide(idleChild);
}

void CaptureDisposer::Init(GameObject& object) {
    UsableObject::Init(object);
    captureChild = FindChild(kCaptureChild);
    captureAnimator = AnimatorOf(captureChild);
    Hide(captureChild);
    focusAlternate = FindChild(kFocusAlternateChild);
    markerChild = FindChild(object_names::kMarker);
}

void CaptureDisposer::BeginCapture(NpcTreeId onlookerTree, float onlookerDistance) {
    SelectCharacters(*this, onlookerTree, onlookerDistance);
    if (Victim()) PlaySound(Victim()->GetHurtSounds(), {.follows = false});
    Schedule(kVanishFrames, {this, &CaptureDisposer::Capture}, Repeat::No);
}

void CaptureDisposer::ShowCapture() {
    if (!captureAnimator) return;
    Show(captureChild);
    // Mirroring an object turns only its four looks.
    if (mainSprite) captureAnimator->GetSprite()->SetFlipX(mainSprite->FlipX());
}

void CaptureDisposer::Capture() {
    VanishVictim();
    if (!captureAnimator) return;
    ShowCapture();
    captureAnimator->Play();
    captureAnimator->onCompleted = {this, &CaptureDisposer::ShowSpent};
}

void CaptureDisposer::ShowSpent() {
    Show(usedChild);
    Hide(idleChild, activeChild, markerChild, captureChild);
}

void CaptureDisposer::StartMotor() const {
    PlaySound(sounds::kSound080, {.loop = true, .follows = false});
}

void CaptureDisposer::StopMotor() {
    AudioManager::Instance().Stop(sounds::kSound080);
}

void CapturingBodyDisposer::Init(GameObject& object) {
    CaptureDisposer::Init(object);
    InitDisposer(kMouthRadius, kFeedTitle, kMulchedPopup);
    Show(idleChild, markerChild);
    Ready();
}

void CapturingBodyDisposer::Ready() {
    Show(activeChild);
    StartMotor();
}

void CapturingBodyDisposer::Use() {
    UsableObject::Use();
    Dispose();
}

void CapturingBodyDisposer::Dispose() {
    if (!TakeVictim()) {
        Ready();
        return;
    }
    Hide(idleChild, focusChild);
    BeginCapture(NpcTreeId::Search, kScareDistance);
    StopMotor();
}

void TalkingBodyDisposer::Init(GameObject& object) {
    CaptureDisposer::Init(object);
    InitDisposer(kMouthRadius, kFeedTitle, kSpunPopup);
    ScheduleRefresh();
    focusAnimator = AnimatorOf(focusAlternate);
    Ready();
}

void TalkingBodyDisposer::Ready() {
    Hide(idleChild);
    Show(activeChild);
    StartMotor();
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
    if (!Victim()) {
        Say(kNoVictim);
        return;
    }
    Hide(usedChild, focusChild);
    BeginCapture(NpcTreeId::Search, kScareDistance);
}

void TalkingBodyDisposer::Capture() {
    Hide(activeChild);
    CaptureDisposer::Capture();
}

void ObjectiveBodyDisposer::Init(GameObject& object) {
    CaptureDisposer::Init(object);
    InitDisposer(kObjectiveRadius, kPlayTitle, device_texts::kOverloadPopup);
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
        BeginCapture(NpcTreeId::Gawk, kAudienceDistance);
    } else {
        Say(kNoVictim);
        Rearm();
    }
}

void WideBodyDisposer::Init(GameObject& object) {
    CaptureDisposer::Init(object);
    InitDisposer(kDisposalRadius, kFreezeTitle, kFrozenPopup);
    ScheduleRefresh();
}

void WideBodyDisposer::Use() {
    UsableObject::Use();
    if (TakeVictim()) Dispose();
}

void WideBodyDisposer::Dispose() {
    Hide(focusChild, idleChild);
    Show(activeChild, markerChild);
    ShowCapture();
    BeginCapture(NpcTreeId::Search, kScareDistance);
}
