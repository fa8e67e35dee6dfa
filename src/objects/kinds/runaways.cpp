/*
 * Runs two moving hazards on timers, tweens and clip callbacks. The vehicle goes from Use through
 * its starting clip to a drive, and arrival clears the timers that crushed people on the way. The
 * passing hazard waits for a random time and then runs as a coroutine: carrierMoving is raised
 * when a leg starts and lowered by the tween's completion, and both the coroutine's waits and the
 * kill checks depend on it.
 */
#include "objects/kinds/runaways.h"

#include "audio/sounds.h"
#include "characters/character.h"
#include "foundation/fade_once.h"
#include "objects/base/motion.h"
#include "objects/base/object_names.h"
#include "objects/base/victims.h"
#include "platform/core/random.h"
#include "platform/render/sprite_animator.h"
#include "platform/scene/coroutine.h"

namespace {

const TextKey kStartTitle{"object.forklift"};
const ClipName kMoveClip{"move"};
const ClipName kRestClip{"rest"};
const ClipName kFirstFallClip{"thrown"};
const ClipName kSecondFallClip{"landed"};

constexpr std::string_view kCarrier = "Carrier";
constexpr std::string_view kRider = "Rider";
constexpr std::string_view kMover = "Mover";

constexpr float kKillRadius = 10;

constexpr int kMinIdleFrames = 100;
constexpr int kMaxIdleFrames = 300;
// The checks are separate circles of radius 10, so they cover the path without gaps only while the
// vehicle moves at most 20 units between two of them. The end of the drive is the critical part,
// as InCubic finishes at three times the mean speed.
constexpr int kCrushFrames = 2;
constexpr int kSpeedUpFrames = 15;
// InCubic starts gently: at half its time the vehicle has covered an eighth of the way, 125 of the
// 1000 units.
constexpr Leg kDrive{{1000, 0, 0}, 5, Ease::InCubic};

constexpr int kMinWaitFrames = 15000;
constexpr int kMaxWaitFrames = 30000;
constexpr int kMeetingPercent = 59;
constexpr int kRiderReplayFrames[] = {100, 150, 200};
constexpr int kKillCheckFrames = 5;
constexpr int kMeetingCheckFrames = 2;
constexpr Vec3 kTurningPoint{600, 0, 0};
constexpr Vec3 kMoverEnd{800, 0, 0};
constexpr float kCarrierSeconds = 7;
constexpr float kMoverSeconds = 6;
constexpr float kPollSeconds = 0.3F;
constexpr float kTurnSeconds = 1;
constexpr float kMeetingDistance = 10;
constexpr int kFadeSteps = 40;
constexpr int kFadeDelay = 20;

}  // namespace

void CrusherVehicle::Init(GameObject& object) {
    UsableObject::Init(object);
    scanLayerMask = layers::kSightMask;
    idleAnimator = AnimatorOf(idleChild);
    usedAnimator = AnimatorOf(usedChild);
    resetIdleOnFocus = true;
    FormatTitle(kStartTitle);
    SetHintClip(HintClip::Usable);
    // The interval is rolled once and then repeats, so one vehicle keeps an even rhythm while
    // several differ from each other.
    Schedule(Random::Range(kMinIdleFrames, kMaxIdleFrames), {this, &CrusherVehicle::PlayIdle}, Repeat::Yes);
}

void CrusherVehicle::PlayIdle() {
    if (idleAnimator) idleAnimator->Play();
}

void CrusherVehicle::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
    Show(activeChild);
    PlaySound(sounds::kSound132);
    if (const Ref<SpriteAnimator> activeAnimator = AnimatorOf(activeChild)) {
        // The drive begins only when the active child's clip has ended.
        activeAnimator->onCompleted = {this, &CrusherVehicle::Depart};
    }
}

void CrusherVehicle::Depart() {
    Hide(activeChild);
    Show(usedChild);
    StartEngine();
    Drive();
    Schedule(kSpeedUpFrames, {this, &CrusherVehicle::SpeedUp}, Repeat::Yes);
}

void CrusherVehicle::StartEngine() {
    PlaySound(sounds::kSound133);
    Schedule(kCrushFrames, {this, &CrusherVehicle::Crush}, Repeat::Yes);
}

void CrusherVehicle::Drive() {
    // Arrival ends the repeating Crush and SpeedUp timers, which have no end of their own.
    Travel(levelObject, IsMirrored() ? kDrive.Reversed() : kDrive).OnComplete({this, &CrusherVehicle::ClearTimers});
}

void CrusherVehicle::SpeedUp() {
    if (usedAnimator) usedAnimator->SetClipFps(usedAnimator->ClipFps() + 1);
}

void CrusherVehicle::Crush() {
    for (const CharacterPtr& victim : victims::LivingNear(GetEmitPoint(), kKillRadius)) {
        victims::PlayStrikeSounds(victim);
        victims::RunOver(victim);
    }
}

void PassingHazard::Init(GameObject& object) {
    UsableObject::Init(object);
    carrierChild = FindChild(kCarrier);
    riderChild = carrierChild->FindChild(kRider);
    moverChild = FindChild(kMover);
    carrierAnimator = AnimatorOf(carrierChild);
    riderAnimator = AnimatorOf(riderChild);
    carrierKillPoint = carrierChild->FindChild(object_names::kEmitPoint);
    moverKillPoint = moverChild->FindChild(object_names::kEmitPoint);
    MarkUsedUp();
    Schedule(Random::Range(kMinWaitFrames, kMaxWaitFrames), {this, &PassingHazard::Begin}, Repeat::No);
}

void PassingHazard::Begin() {
    // Values 0 to 58 let the meeting happen. It is rolled before Run starts, because Run reads the
    // result when the carrier turns back.
    meetingRolled = Random::Range(0, 100) < kMeetingPercent;
    StartCoroutine(Run());
    // These replays count from here and come on top of the one that MoveCarrier makes at the start
    // of each leg.
    for (const int frames : kRiderReplayFrames) Schedule(frames, {this, &PassingHazard::ReplayRiderClip}, Repeat::No);
}

// Drives out, turns and drives back. Each wait polls carrierMoving, so the coroutine can go on up
// to about 0.3 seconds after the carrier has arrived, and the moving clip plays on for that long.
Coroutine PassingHazard::Run() {
    // This one timer serves both legs. It keeps ticking during the turn, when KillAt does nothing.
    Schedule(kKillCheckFrames, {this, &PassingHazard::KillChecks}, Repeat::Yes);
    MoveCarrier(kTurningPoint);
    while (carrierMoving) co_await Wait::Seconds(kPollSeconds);

    StopCarrier();
    FlipCarrier();
    co_await Wait::Seconds(kTurnSeconds);

    // Targets are local positions, not offsets, so the way back runs from 600 to -600: 1200 units
    // in 7 seconds.
    MoveCarrier(-kTurningPoint);
    if (meetingRolled) Schedule(kMeetingCheckFrames, {this, &PassingHazard::CheckMeeting}, Repeat::Yes);
    // The mover is not waited for. Its 6 seconds fit within the carrier's 7, so it has arrived
    // before the timers are cleared; keep that order when changing either time.
    MoveMover(kMoverEnd);
    while (carrierMoving) co_await Wait::Seconds(kPollSeconds);

    StopCarrier();
    // Ends the kill checks and, if it was armed, the check for the meeting.
    ClearTimers();
}

void PassingHazard::MoveCarrier(Vec3 target) {
    Tween::To(Tweened::LocalPosition(carrierChild), target, kCarrierSeconds)
        .With(Ease::Linear)
        .OnComplete({this, &PassingHazard::OnCarrierArrived});
    // Has to be set before this returns, or the wait that follows in Run would end at once.
    carrierMoving = true;
    carrierAnimator->Play(kMoveClip);
    ReplayRiderClip();
}

void PassingHazard::MoveMover(Vec3 target) {
    Tween::To(Tweened::LocalPosition(moverChild), target, kMoverSeconds).With(Ease::Linear);
}

void PassingHazard::FlipCarrier() {
    // Mirrors everything under the carrier too, including its kill point and a rider still aboard.
    // A second call would turn it back.
    carrierChild->SetLocalScale(carrierChild->LocalScale() * Vec3(-1, 1, 1));
}

void PassingHazard::StopCarrier() {
    carrierAnimator->Play(kRestClip);
    riderAnimator->Stop();
}

void PassingHazard::ReplayRiderClip() {
    riderAnimator->Play(kMoveClip);
}

void PassingHazard::KillChecks() {
    KillAt(carrierKillPoint->Position());
    KillAt(moverKillPoint->Position());
}

void PassingHazard::KillAt(Vec2 point) const {
    // The carrier's flag gates both kill points, so nobody is run over during the turn or after
    // the carrier's last arrival.
    if (!carrierMoving) return;
    for (const CharacterPtr& victim : victims::LivingNear(point, kKillRadius)) victims::RunOver(victim);
}

void PassingHazard::CheckMeeting() {
    if (FlatDistance(moverChild->Position(), carrierChild->Position()) < kMeetingDistance) KnockOffRider();
}

void PassingHazard::KnockOffRider() {
    // Takes the rider out of the carrier's hierarchy, so it no longer moves along with the carrier
    // while it falls.
    riderChild->SetParent(levelObject->Parent());
    riderAnimator->Play(kFirstFallClip);
    riderAnimator->onCompleted = {this, &PassingHazard::RiderFallSecond};
}

void PassingHazard::RiderFallSecond() {
    riderAnimator->Play(kSecondFallClip);
    // Replaces the callback that led here; otherwise the end of this clip would start the second
    // fall again instead of the fade.
    riderAnimator->onCompleted = {this, &PassingHazard::FadeRider};
}

void PassingHazard::FadeRider() {
    riderAnimator->Stop();
    FadeOutAndHide(riderChild, {.steps = kFadeSteps, .hold = kFadeDelay});
}
