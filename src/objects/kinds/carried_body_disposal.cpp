#include "objects/kinds/carried_body_disposal.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character.h"
#include "npc/brain/npc_brain.h"
#include "npc/stimuli/stimulus.h"
#include "objects/base/object_names.h"
#include "objects/kinds/shared_texts.h"
#include "platform/render/sprite_animator.h"

namespace {

const TextKey kWakeTitle{"object.compost_heap"};
const TextKey kFeedTitle{"object.compost_heap.feed"};
const TextKey kMeltTitle{"object.slag_pot"};
const TextKey kWrapTitle{"object.parcel_wrapper"};
const TextKey kWrappedPopup{"score.return_to_sender"};

constexpr std::string_view kSetFocus = "SetFocus";
constexpr std::string_view kLaterFocus = "LaterFocus";
constexpr std::string_view kSign = "Sign";

constexpr int kDevourFrames = 20;
constexpr int kSwallowRadius = 50;
constexpr int kDisposalRadius = 100;
constexpr int kWatchedRadius = 20;
constexpr float kEarshot = 40;

}  // namespace

Stimulus& CarriedBodyDisposal::InitDisposal(int radius, const TextKey& title, const TextKey& popup) {
    SetStimulus(StimulusType::Dispose, radius);
    AddStimulusListener(kVictimScore, popup);
    scanLayerMask = layers::kSightMask;
    SetHintClip(HintClip::Usable);
    FormatTitle(title);
    return *ownStimulus;
}

Ref<SpriteAnimator> CarriedBodyDisposal::FindSequence() const {
    const Ref<GameObject> sequence = FindChild(object_names::kSequence);
    Hide(sequence);
    return AnimatorOf(sequence);
}

bool CarriedBodyDisposal::TakeVictim() {
    ExcludePlayer(*ownStimulus);
    return EmitForPlayer();
}

void CarriedBodyDisposal::ScheduleDevour() {
    Schedule(kDevourFrames, {this, &CarriedBodyDisposal::VanishVictim}, Repeat::No);
}

void CarriedBodyDisposal::VanishVictim() {
    if (const CharacterPtr victim = ownStimulus->LastReached; victim && victim->brain) victim->brain->Vanish();
    Devour();
}

void CarriedBodyDisposal::PlaySequence(const Ref<SpriteAnimator>& animator, Callback done) {
    animator->Object().SetActive(true);
    animator->Play();
    animator->onCompleted = std::move(done);
}

void SwallowTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    setFocusChild = FindChild(kSetFocus);
    laterFocusChild = FindChild(kLaterFocus);
    idleAnimator = AnimatorOf(activeChild);
    focusAnimator = AnimatorOf(setFocusChild);
    swallowAnimator = FindSequence();
    InitDisposal(kSwallowRadius, kWakeTitle, object_texts::kRecycled).Sounds = sounds::kSound076;
}

void SwallowTrap::Use() {
    UsableObject::Use();
    Hide(focusChild);
    if (std::exchange(isSet, true)) {
        Spring();
        return;
    }
    Rearm();
    ShowSet();
    focusChild = setFocusChild;
}

void SwallowTrap::ShowSet() {
    Hide(focusChild, idleChild);
    Show(firstCycle ? activeChild : usedChild);
    FormatTitle(kFeedTitle);
    PlaySound(sounds::kSound119, {.loop = true, .follows = false});
}

void SwallowTrap::Spring() {
    if (!TakeVictim()) {
        ShowSet();
        return;
    }
    Hide(idleChild, focusChild);
    ScheduleDevour();
}

void SwallowTrap::Devour() {
    Hide(usedChild, activeChild);
    PlaySequence(swallowAnimator, {this, &SwallowTrap::Reset});
}

void SwallowTrap::Reset() {
    Show(usedChild);
    Hide(idleChild, activeChild);
    swallowAnimator->StopAndResetFrame();
    ClearUsedUp();
    if (std::exchange(firstCycle, false)) {
        focusChild = laterFocusChild;
        focusAnimator = AnimatorOf(laterFocusChild);
        idleAnimator = AnimatorOf(usedChild);
    }
    SetUsable(true);
}

void BodyDisposal::Init(GameObject& object) {
    UsableObject::Init(object);
    disposalAnimator = AnimatorOf(idleChild);
    InitDisposal(kDisposalRadius, kMeltTitle, object_texts::kRecycled).Sounds = sounds::kSound084;
}

void BodyDisposal::Use() {
    UsableObject::Use();
    Hide(focusChild);
    Dispose();
}

void BodyDisposal::Dispose() {
    if (!TakeVictim()) return;
    ClearTimers();
    ScheduleDevour();
    if (ownStimulus->LastReached) return;
    Rearm();
    SayNoTarget();
}

void BodyDisposal::Devour() {
    PlaySequence(disposalAnimator, {this, &BodyDisposal::Rearm});
}

void WatchedBodyDisposal::Init(GameObject& object) {
    UsableObject::Init(object);
    ScheduleRefresh();
    disposalAnimator = FindSequence();
    InitDisposal(kWatchedRadius, kWrapTitle, kWrappedPopup);
    Show(idleChild, FindChild(kSign));
}

void WatchedBodyDisposal::Use() {
    UsableObject::Use();
    Dispose();
}

void WatchedBodyDisposal::Dispose() {
    if (!TakeVictim()) return;
    if (const CharacterPtr victim = ownStimulus->LastReached) {
        PlaySound(victim->GetHurtSounds(), {.follows = false});
        SelectCharacters(*this, NpcTreeId::Search, kEarshot);
        ScheduleDevour();
    } else {
        SayNoTarget();
    }
    AudioManager::Instance().Stop(sounds::kSound080);
}

void WatchedBodyDisposal::Devour() {
    PlaySequence(disposalAnimator, {this, &WatchedBodyDisposal::OnDisposed});
}

void WatchedBodyDisposal::OnDisposed() {
    disposalAnimator->Object().SetActive(false);
    Rearm();
}
