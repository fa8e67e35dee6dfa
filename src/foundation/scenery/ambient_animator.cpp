/*
 * Runs a small state machine for a lid. Step starts an opening or closing clip and sets busy,
 * which stops further steps; OnClipDone then records the new state when the clip ends. After a
 * closing the lid is free at once, after an opening only when a random hold in the shared trigger
 * list runs out. Each Update takes one step and ticks that list once.
 */
#include "foundation/scenery/ambient_animator.h"

#include "foundation/game_object_util.h"
#include "objects/base/usable_object.h"
#include "platform/assets/settings.h"
#include "platform/core/random.h"
#include "platform/render/sprite_animator.h"

namespace {

constexpr std::string_view kLid = "Lid";
/// A lid is left off for a draw of 0..9 that is a multiple of 5: one object in five.
constexpr int kLidDraws = 10;
constexpr int kLidlessEvery = 5;
/// A closed lid opens on a draw of 0..99 that is a multiple of 99: two frames in a hundred.
constexpr int kOpenDraws = 100;
constexpr int kOpensEvery = 99;
constexpr int kShortestHold = 100;
constexpr int kLongestHold = 999;

struct Holds {
    TriggerList triggers;
};

// Zero counts as a multiple, so with 100 draws and every 99th the hits are 0 and 99.
bool DrawsAMultiple(int draws, int every) {
    return Random::Range(0, draws) % every == 0;
}

}  // namespace

void AmbientAnimator::Declare(Settings& settings) {
    settings.Add("hideChildWhenOpened", hideChildWhenOpened);
}

void AmbientAnimator::Start() {
    animator = GameObjectUtil::FindChildComponent<SpriteAnimator>(Object(), kLid);
    // Without a lid Step does nothing, but Update still ticks the shared list.
    if (!animator) return;
    usable = Object().GetComponent<UsableObject>();
    animator->onCompleted = {this, &AmbientAnimator::OnClipDone};
    if (DrawsAMultiple(kLidDraws, kLidlessEvery)) animator->Object().SetActive(false);
}

void AmbientAnimator::Update() {
    Step();
    TickTriggers();
}

void AmbientAnimator::Step() {
    if (busy || !animator) return;
    if (DrawsAMultiple(kOpenDraws, kOpensEvery)) PlayClip1();
    // If the draw above has just started an opening, busy is set and this waits for a later step.
    if (usable && usable->IsUsedUp() && !busy) OnUsedUp();
    const bool focused = usable && usable->IsFocused();
    if (focused && !isOpen) PlayClip1();
    if (!focused && isOpen) PlayClip2();
}

void AmbientAnimator::Begin(AmbientClip clip) {
    busy = true;
    animator->Play(NameOf(clip));
}

void AmbientAnimator::OnUsedUp() {
    if (isOpen) return animator->Object().SetActive(false);
    PlayClip1();
    isOpen = true;
}

void AmbientAnimator::OnClipDone() {
    const std::optional<AmbientClip> finished = EnumFromName<AmbientClip>(animator->CurrentClipName());
    if (finished == AmbientClip::Opening) {
        isOpen = true;
        animator->Play(NameOf(AmbientClip::Open));
        // busy stays set during the hold of 100 to 999 ticks, so Step cannot close the lid before
        // ClearBusy runs. Range leaves out its upper end, hence the + 1.
        AddTrigger(Random::Range(kShortestHold, kLongestHold + 1), {this, &AmbientAnimator::ClearBusy}, Repeat::No);
        if (hideChildWhenOpened) animator->Object().SetActive(false);
    } else if (finished == AmbientClip::Closing) {
        // A closed lid has no hold, so the next step may open it again.
        isOpen = busy = false;
        animator->Play(NameOf(AmbientClip::Closed));
    }
}

void AmbientAnimator::AddTrigger(int ticks, Callback action, Repeat repeat) {
    Service<Holds>().triggers.Add(ticks, std::move(action), repeat);
}

void AmbientAnimator::TickTriggers() {
    // With five animators the list is ticked five times a frame, and a hold of 500 ticks ends
    // after 100 frames.
    Service<Holds>().triggers.Tick();
}
