/*
 * Runs three machines that make a body vanish and can then be used again. Each use calls
 * TakeVictim, waits 20 frames, removes the victim and lets the end of an animation make the
 * machine ready. The swallow trap needs an extra first use that only sets it, and it changes its
 * looks for good after its first meal.
 */
#include "objects/kinds/carried_body_disposal.h"

#include "audio/sounds.h"
#include "characters/character.h"
#include "npc/stimuli/stimulus.h"
#include "objects/kinds/object_texts.h"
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

constexpr int kSwallowRadius = 50;
constexpr int kDisposalRadius = 100;
constexpr int kWatchedRadius = 20;

}  // namespace

void SwallowTrap::Init(GameObject& object) {
    UsableObject::Init(object);
    setFocusChild = FindChild(kSetFocus);
    laterFocusChild = FindChild(kLaterFocus);
    idleAnimator = AnimatorOf(activeChild);
    focusAnimator = AnimatorOf(setFocusChild);
    InitSequence();
    InitDisposer(kSwallowRadius, kWakeTitle, object_texts::kRecycledPopup).Sounds = sounds::kSound076;
    scanLayerMask = layers::kSightMask;
}

void SwallowTrap::Use() {
    UsableObject::Use();
    Hide(focusChild);
    // The exchange stores true and returns the old value. The first use therefore gets false and
    // only sets the trap, while each later use gets true and springs it.
    if (std::exchange(isSet, true)) {
        Spring();
        return;
    }
    ClearUsedUp();
    Rearm();
    ShowSet();
    // Replaced only after ShowSet, which hides focusChild and must still reach the old one.
    focusChild = setFocusChild;
}

void SwallowTrap::ShowSet() {
    Hide(focusChild, idleChild);
    // Until the first meal the set trap wears its active look. From then on it wears the used one,
    // which is also what Reset leaves showing.
    Show(firstCycle ? activeChild : usedChild);
    FormatTitle(kFeedTitle);
    PlaySound(sounds::kSound119, {.loop = true, .follows = false});
}

void SwallowTrap::Spring() {
    if (!TakeVictim()) {
        // Nobody was there, so the trap stays set: it keeps its feed title and can be sprung
        // again.
        ClearUsedUp();
        ShowSet();
        return;
    }
    Hide(idleChild, focusChild);
    Schedule(kVanishFrames, {this, &SwallowTrap::Devour}, Repeat::No);
}

void SwallowTrap::Devour() {
    VanishVictim();
    Hide(usedChild, activeChild);
    PlaySequence({this, &SwallowTrap::Reset});
}

void SwallowTrap::Reset() {
    Show(usedChild);
    Hide(idleChild, activeChild);
    AnimatorOf(sequenceChild)->StopAndResetFrame();
    ClearUsedUp();
    // True just once, after the first meal. The focus look and both animators then move to their
    // later versions, and following resets leave them alone.
    if (std::exchange(firstCycle, false)) {
        focusChild = laterFocusChild;
        focusAnimator = AnimatorOf(laterFocusChild);
        idleAnimator = AnimatorOf(usedChild);
    }
    // Reached only through the end of the sequence, so the trap can't be used while it is still
    // eating.
    SetUsable(true);
}

void BodyDisposal::Init(GameObject& object) {
    UsableObject::Init(object);
    disposalAnimator = AnimatorOf(idleChild);
    InitDisposer(kDisposalRadius, kMeltTitle, object_texts::kRecycledPopup).Sounds = sounds::kSound084;
    scanLayerMask = layers::kSightMask;
}

void BodyDisposal::Use() {
    UsableObject::Use();
    Hide(focusChild);
    Dispose();
}

void BodyDisposal::Dispose() {
    if (!TakeVictim()) {
        Rearm();
        return;
    }
    // Drops whatever is still pending before the new countdown starts.
    ClearTimers();
    Schedule(kVanishFrames, {this, &BodyDisposal::Devour}, Repeat::No);
    if (Victim()) return;
    Rearm();
    SayNoTarget();
}

void BodyDisposal::Devour() {
    VanishVictim();
    // A clip that is already running is not restarted; its end then rearms the machine. Otherwise
    // the default clip is played from here and does the same.
    if (!disposalAnimator->IsPlaying()) disposalAnimator->Play(*disposalAnimator->DefaultClip());
    disposalAnimator->onCompleted = {this, &BodyDisposal::Rearm};
}

void WatchedBodyDisposal::Init(GameObject& object) {
    UsableObject::Init(object);
    ScheduleRefresh();
    InitSequence();
    InitDisposer(kWatchedRadius, kWrapTitle, kWrappedPopup);
    scanLayerMask = layers::kSightMask;
    Show(idleChild, FindChild(kSign));
}

void WatchedBodyDisposal::Use() {
    UsableObject::Use();
    Dispose();
}

void WatchedBodyDisposal::Dispose() {
    if (!TakeVictim()) {
        // Nobody was taken, so the use does not count and the machine can be tried again.
        ClearUsedUp();
        return;
    }
    if (Victim()) {
        // The cry and the search are tied to a real victim here, so a use that reached nobody
        // alarms no one.
        PlaySound(Victim()->GetHurtSounds(), {.follows = false});
        SelectCharacters(*this, NpcTreeId::Search, kEarshot);
        Schedule(kVanishFrames, {this, &WatchedBodyDisposal::Devour}, Repeat::No);
    } else {
        SayNoTarget();
    }
    StopSound(sounds::kSound080);
}

void WatchedBodyDisposal::Devour() {
    VanishVictim();
    PlaySequence({this, &WatchedBodyDisposal::OnDisposed});
}

void WatchedBodyDisposal::OnDisposed() {
    Hide(sequenceChild);
    // Makes the machine ready for the next body, once the sequence has ended and is out of sight.
    Rearm();
}
