/*
 * Keeps scenery in motion without any use by a character: Init starts each prop, and tweens and
 * timers carry it on. Swinging, replaying and drifting are loops in which each step arranges the
 * next one, so a step that fails to do so ends the motion. The temporary prop instead runs once
 * from fade-in to its removal.
 */
#include "objects/kinds/scenery_props.h"

#include <cmath>

#include "foundation/fade_group.h"
#include "objects/base/motion.h"
#include "objects/base/usable_object_settings.h"
#include "platform/core/random.h"
#include "platform/render/sprite_animator.h"

namespace {

constexpr std::string_view kTip = "Tip";
constexpr float kSwingDegrees = 90;
constexpr int kPendulumSwings = 4;
constexpr int kCounterPendulumSwings = 6;
constexpr int kStretchFrames = 10;
constexpr float kPlumbStretch = 0.5F;
constexpr float kStretchPerUnit = 0.003F;

constexpr int kStayFrames = 2500;
constexpr int kFadeInSteps = 20;
constexpr int kFadeOutSteps = 30;

constexpr Leg kGlide{{-1000, 0, 0}, 40, Ease::Linear};
constexpr int kGlideAtOncePercent = 50;
constexpr int kMinRestFrames = 1000;
constexpr int kMaxRestFrames = 1200;

}  // namespace

PendulumProp::PendulumProp() : SwingingProp(-kSwingDegrees, kPendulumSwings) {}

CounterPendulumProp::CounterPendulumProp() : SwingingProp(kSwingDegrees, kCounterPendulumSwings) {}

void SwingingProp::Init(GameObject& object) {
    UsableObject::Init(object);
    innerChild = idleChild->FindChild(kTip);
    Swing();
    Schedule(kStretchFrames, {this, &SwingingProp::Stretch}, Repeat::Yes);
}

// Turns are relative to the current angle, so two opposite swings cancel out: -90, then +90,
// brings a PendulumProp back to where it began.
void SwingingProp::Swing() {
    const float currentAngle = swingBack ? -swingAngle : swingAngle;
    swingBack = !swingBack;
    Tween::To(Tweened::LocalRotation(idleChild), {0, 0, currentAngle}, swingDuration)
        .Relative()
        .With(Ease::Linear)
        .OnComplete({this, &SwingingProp::Swing});

    // The tween above already has its duration, so a change counts from the next swing. With four
    // swings per speed, swings 1 to 4 take 3 seconds each, 5 to 8 take 1 second each, and then it
    // is slow again.
    if (++swingCount < swingsPerSpeed) return;
    swingCount = 0;
    swingDuration = swingDuration > kQuickSeconds ? kQuickSeconds : kSlowSeconds;
}

void SwingingProp::Stretch() {
    // Sets the world rotation, which undoes the turn inherited from the swinging parent. Between
    // two calls the tip tilts along with it for up to ten frames.
    innerChild->SetEulerAngles({});
    const float offPlumb = std::abs(idleChild->Position().x - innerChild->Position().x);
    // Hanging straight down gives a width of 0.5; 100 units to either side gives 100 * 0.003 + 0.5
    // = 0.8.
    innerChild->SetLocalScale({offPlumb * kStretchPerUnit + kPlumbStretch, 1, 1});
}

void StaticProp::Init(GameObject& object) {
    UsableObject::Init(object);
    SetVisualActive(true);
}

void AmbientAnimatedProp::Init(GameObject& object) {
    UsableObject::Init(object);
    MarkUsedUp();
    propAnimator = AnimatorOf(idleChild);
    // Has to come before the first RollInterval, which reads the settings without a check. The
    // prefab must therefore carry this component.
    settings = object.GetComponent<UsableObjectSettings>();
    Schedule(RollInterval(), {this, &AmbientAnimatedProp::Replay}, Repeat::No);
    SetVisualActive(true);
}

int AmbientAnimatedProp::RollInterval() const {
    return RoundToInt(Random::Range(settings->interval.x, settings->interval.y));
}

void AmbientAnimatedProp::Replay() {
    // A clip that is still running is left to finish, and this turn passes without a replay.
    if (!propAnimator->IsPlaying()) propAnimator->Play();
    // Scheduled from within a timer, it is counted in this same frame, and so comes a frame early.
    Schedule(RollInterval(), {this, &AmbientAnimatedProp::Replay}, Repeat::No);
}

void FadingTemporaryProp::Init(GameObject& object) {
    UsableObject::Init(object);
    SetVisualActive(true);
    // The stay counts from Init, so the fade-in is part of it.
    Schedule(kStayFrames, {this, &FadingTemporaryProp::FadeAway}, Repeat::Yes);
    scanLayerMask = layers::kSightMask;
    const FadeGroupPtr fade = FadeGroup::Create(levelObject);
    // Without this the prop could show at full strength before the fade's first step.
    fade->SetAlpha(0);
    fade->FadeToWithReset(kFadeInSteps, FadeGroup::Reset::No, 0, 1);
}

void FadingTemporaryProp::FadeAway() {
    const FadeGroupPtr fade = FadeGroup::Create(levelObject);
    fade->onFadeDone = {this, &FadingTemporaryProp::RemoveSelf};
    fade->FadeTo(kFadeOutSteps, 0, 0);
}

void FadingTemporaryProp::RemoveSelf() {
    UsableObjectFactory::GetInstance().Remove(this);
}

void DriftingBackdrop::Init(GameObject& object) {
    UsableObject::Init(object);
    // Being placed undoes this first jump, so each glide starts where the level put the object.
    Jump();
}

void DriftingBackdrop::Jump() {
    // Subtracting the leftward offset moves the object 1000 to the right. Placed at x = 300, it
    // glides to -700, jumps back to 300 and glides again, so its position does not wander off over
    // time.
    levelObject->SetPosition(GetPosition() - kGlide.offset);
    if (Random::Range(0, 100) < kGlideAtOncePercent) {
        Glide();
    } else {
        Schedule(Random::Range(kMinRestFrames, kMaxRestFrames), {this, &DriftingBackdrop::Glide}, Repeat::No);
    }
}

void DriftingBackdrop::Glide() {
    Travel(levelObject, kGlide).OnComplete({this, &DriftingBackdrop::Jump});
}
