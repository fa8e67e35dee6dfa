/*
 * Plays a screen change as queued steps: show the overlay, darken, run the switch actions, reveal,
 * hide, run the finished actions. A fade step only starts its fade, so a wait of matching length
 * follows where the next step needs the result. Cover and Uncover use the same queue and fade
 * groups for a partial darkening that lasts until it is lifted.
 */
#include "ui/framework/transition_overlay.h"

#include <utility>

#include "foundation/fade_group.h"
#include "platform/scene/game_object.h"

namespace {

constexpr int kFadeInFrames = 10;
constexpr int kFadeFrames = 15;
constexpr int kUncoverDelayFrames = 30;
constexpr double kCoverAlpha = 0.7;

}  // namespace

TransitionOverlay::~TransitionOverlay() {
    // Waiting steps refer to this overlay, so they are dropped with it.
    queue.StopAndClear();
}

void TransitionOverlay::Configure() {
    Setup(PrefabKind::Overlay, "transition");
}

void TransitionOverlay::OnBuilt() {
    extra = Part("Extra");
    indicator = Part("Indicator");
    backdropGroup = FadeGroup::Create(Part("Backdrop"));
    indicatorGroup = FadeGroup::Create(indicator);
    indicatorGroup->SetAlpha(0);
    indicator->SetActive(false);
}

// Destroy calls this before it destroys the root, so the objects behind the groups still exist
// here.
void TransitionOverlay::OnDestroyed() {
    backdropGroup->Release();
    indicatorGroup->Release();
    queue.StopAndClear();
    extra = indicator = nullptr;
}

void TransitionOverlay::OnShown() {
    backdropGroup->SetAlpha(0);
}

// A short transition waits 10 frames to darken and 15 to reveal, 25 in all. A long one adds 15 for
// the indicator and 10 for the second darkening, 50 in all, plus the time until the screen is
// ready.
void TransitionOverlay::PlayTransition(Callback doSwitch, Callback finished, Length length, Condition ready) {
    if (IsVisible()) return;
    AddOnFinished(std::move(finished));
    AddOnSwitch(std::move(doSwitch));
    extra->SetActive(false);

    queue.Enqueue({this, &TransitionOverlay::ShowAnimated});
    queue.Enqueue({this, [this] { FadeInBackdrop(1); }});
    queue.EnqueueWait(kFadeInFrames);
    if (length == Length::Long) {
        QueueWaitFor(std::move(ready));
    } else {
        queue.Enqueue({this, &TransitionOverlay::RunSwitchActions});
    }
    queue.Enqueue({this, [this] { FadeOutBackdrop(0); }});
    queue.EnqueueWait(kFadeFrames);
    queue.Enqueue({this, &TransitionOverlay::HideAnimated});
    queue.Enqueue({this, &TransitionOverlay::RunFinishedActions});
}

void TransitionOverlay::QueueWaitFor(Condition ready) {
    // Active at once, but nothing shows yet: the group stands at alpha 0 until the queued fade
    // raises it.
    indicator->SetActive(true);
    queue.Enqueue({this, [this] { indicatorGroup->FadeToWithReset(kFadeFrames, FadeGroup::Reset::ToZero, 0, 1); }});
    queue.EnqueueWait(kFadeFrames);
    queue.Enqueue({this, &TransitionOverlay::RunSwitchActions});
    // Asked only after the switch, so a screen may finish its loading once it has been opened,
    // still behind the dark backdrop.
    if (ready) queue.EnqueueUntil(std::move(ready));
    // Once more up to fully dark, from where the backdrop stands: dropping it to clear first would show the new
    // screen lit for a frame and then darken it again, a blink between the wait and the reveal.
    queue.Enqueue({this, [this] { backdropGroup->FadeTo(kFadeInFrames, 0, 1); }});
    queue.EnqueueWait(kFadeInFrames);
    queue.Enqueue({this, [this] { indicatorGroup->FadeTo(kFadeFrames, 0, 0); }});
}

// Queues no hide, so the overlay stays up until Uncover. No wait parts the two fades, so backdrop
// and indicator come up together, the backdrop only to 0.7.
void TransitionOverlay::Cover() {
    if (IsVisible()) return;
    indicator->SetActive(true);
    queue.Enqueue({this, &TransitionOverlay::ShowAnimated});
    queue.Enqueue({this, [this] { extra->SetActive(true); }});
    queue.Enqueue(
        {this, [this] { backdropGroup->FadeToWithReset(kFadeFrames, FadeGroup::Reset::ToZero, 0, kCoverAlpha); }});
    queue.Enqueue({this, [this] { indicatorGroup->FadeToWithReset(kFadeFrames, FadeGroup::Reset::ToZero, 0, 1); }});
}

void TransitionOverlay::Uncover() {
    if (!IsVisible()) return;
    queue.EnqueueWait(kUncoverDelayFrames);
    queue.Enqueue({this, [this] { FadeOutBackdrop(0); }});
    // Sets 0 at once, and leaves nothing to fade.
    queue.Enqueue({this, [this] { indicatorGroup->FadeToWithReset(kFadeFrames, FadeGroup::Reset::ToZero, 0, 0); }});
    queue.Enqueue({this, [this] { extra->SetActive(false); }});
    // Gives the backdrop its 15 frames to clear; hiding sooner would cut the fade short.
    queue.EnqueueWait(kFadeFrames);
    queue.Enqueue({this, &TransitionOverlay::HideAnimated});
}

void TransitionOverlay::RunSwitchActions() {
    // The member is emptied before the call, so an action added while these run is kept for the
    // next run.
    std::exchange(switchActions, {})();
}

void TransitionOverlay::RunFinishedActions() {
    // The overlay is hidden by now, so a finished action may start another transition without
    // PlayTransition turning it away.
    std::exchange(finishedActions, {})();
}

void TransitionOverlay::FadeInBackdrop(double alpha) {
    if (IsBuilt()) backdropGroup->FadeToWithReset(kFadeInFrames, FadeGroup::Reset::ToZero, 0, alpha);
}

void TransitionOverlay::FadeOutBackdrop(double alpha) {
    // Fades from wherever the backdrop stands, which suits both the full 1 of a transition and the
    // 0.7 of a cover.
    if (IsBuilt()) backdropGroup->FadeTo(kFadeFrames, 0, alpha);
}
