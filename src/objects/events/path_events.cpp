/*
 * Moves two kinds of event in and out: one flies in by tweens, the other opens and closes by
 * sprite clips. Each step names the next as its completion callback, from Begin to Arrive and from
 * Leave to the Reset that makes the event idle again. Neither runs characters down, as both turn
 * killInReach off after the base's Init.
 */
#include "objects/events/path_events.h"

#include "platform/assets/content_name.h"
#include "platform/render/sprite_animator.h"
#include "platform/tween/tween.h"

namespace {

const ClipName kBearersClip{"bearers"};
const ClipName kVisitorsClip{"visitors"};
const ClipName kOthersClip{"others"};
const ClipName kArriveClip{"arrive"};
const ClipName kLeaveClip{"leave"};

constexpr float kTiltDegrees = 8;
constexpr float kApproachSeconds = 3;
constexpr float kLevelOutSeconds = 0.5F;
/// Between the start point and the ground, either way.
constexpr float kHopSeconds = 1.5F;
constexpr float kTiltUpSeconds = 1;
constexpr float kFlyOffSeconds = 1;
const Vec3 kOpenLift{0, 0, -0.002F};

// Begin passes the last tag only, so a list of Responder and then Bearer plays the bearers clip.
const ClipName& ClipFor(CharacterRole role) {
    if (role == CharacterRole::Bearer) return kBearersClip;
    return role == CharacterRole::Visitor || role == CharacterRole::Tourist ? kVisitorsClip : kOthersClip;
}

}  // namespace

void TiltPathEvent::Init(GameObject& root) {
    LevelEventObject::Init(root);
    animator = root.GetComponent<SpriteAnimator>();
    killInReach = false;
}

void TiltPathEvent::Begin() {
    if (!IsIdle()) return;
    Activate();
    rootObject->SetLocalRotation(rootObject->LocalRotation() * FromEuler({0, 0, kTiltDegrees}));
    if (animator && !GetTags().empty()) animator->Play(ClipFor(GetTags().back()));
    MoveTo(GetStartPoint(), kApproachSeconds, Ease::OutSine, {this, &TiltPathEvent::Land});
    StartEngine(sounds::kSound100);
}

void TiltPathEvent::Land() {
    MoveTo(GetPathPoint(1), kHopSeconds, Ease::OutSine, {this, &TiltPathEvent::Arrive});
    // Started after MoveTo, which kills the tweens on the root. Undoes the 8 degrees added in
    // Begin, and its 0.5 seconds end well within the hop of 1.5.
    Tilt(-kTiltDegrees, kLevelOutSeconds);
}

void TiltPathEvent::Leave() {
    if (!HasArrived()) return;
    HidePanelUnlessRespondersRemain();
    state = LevelEventState::Leaving;
    MoveTo(GetStartPoint(), kHopSeconds, Ease::OutSine, {this, &TiltPathEvent::FlyOff});
    Tilt(kTiltDegrees, kTiltUpSeconds);
}

void TiltPathEvent::FlyOff() {
    MoveTo(GetEndPoint(), kFlyOffSeconds, Ease::InBack, {this, &TiltPathEvent::OnGone});
}

void TiltPathEvent::OnGone() {
    // Clears the tilt put on in Leave, or the next Begin would add its 8 degrees on top.
    rootObject->SetLocalEulerAngles({});
    Reset();
    StopEngine(sounds::kSound100);
}

void TiltPathEvent::Tilt(float degrees, float seconds) {
    Tween::To(Tweened::LocalRotation(rootObject), {0, 0, degrees}, seconds).Relative().With(Ease::Linear);
}

void ClipEvent::Init(GameObject& root) {
    LevelEventObject::Init(root);
    animator = root.GetComponent<SpriteAnimator>();
    killInReach = false;
}

void ClipEvent::Begin() {
    if (!IsIdle()) return;
    Activate();
    rootObject->SetPosition(rootObject->Position() + kOpenLift);
    PlayThen(kArriveClip, {this, &ClipEvent::OnOpened});
}

void ClipEvent::OnOpened() {
    PlaySound(sounds::kSound114);
    Arrive();
}

void ClipEvent::Leave() {
    if (!HasArrived()) return;
    HidePanelUnlessRespondersRemain();
    // Set before PlayThen, because without a leave clip OnClosed runs at once and resets to Idle.
    // Set afterwards, Leaving would overwrite that, and Begin would refuse from then on.
    state = LevelEventState::Leaving;
    PlayThen(kLeaveClip, {this, &ClipEvent::OnClosed});
}

void ClipEvent::OnClosed() {
    // Takes back the lift from Begin before Reset, which keeps the current z when there is no
    // depth child. Left in, ten runs would shift the event by -0.02.
    rootObject->SetPosition(rootObject->Position() - kOpenLift);
    PlaySound(sounds::kSound114);
    Reset();
}

void ClipEvent::PlayThen(std::string_view clip, const Callback& next) {
    if (!animator || !animator->GetClipByName(clip)) {
        next();
        return;
    }
    animator->Play(clip);
    animator->onCompleted = next;
}
