/*
 * Takes vehicles to a stop and away again, with variations that hook into the steps of the trip.
 * Begin calls SetOff and starts the move in, whose end calls OnStopped; Leave calls OnLeaving and
 * starts the move out, whose end calls OnGone, which resets the event. Begin acts only on an idle
 * event and Leave only on an arrived one. Variations set their pace in Init once the base has run.
 */
#include "objects/events/drive_events.h"

#include "characters/character.h"
#include "characters/items/item_registry.h"
#include "foundation/effects/sprite_emitter.h"
#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "input/touch/touch_hud_panels.h"
#include "objects/base/object_names.h"
#include "objects/base/victims.h"
#include "objects/events/event_variants.h"
#include "objects/kinds/timed_emitters.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"

namespace {

const ClipName kWalkClip{"walk"};
const ClipName kArriveClip{"arrive"};
const ClipName kWaitClip{"wait"};

constexpr std::string_view kJitterChild = "Jitter";
constexpr std::string_view kExhaustChild = "Exhaust";
constexpr std::array<std::string_view, 2> kRollers{"FrontRoller", "RearRoller"};
constexpr std::array<std::string_view, 2> kPassengers{"PassengerA", "PassengerB"};
/// The spawn text of the usable object that the tram sets off.
constexpr std::string_view kTramSignal = "TramSignal";

constexpr int kSignalDelayFrames = 30;
constexpr int kShutdownDelayFrames = 25;
constexpr int kJitterFrames = 3;
constexpr float kRollerRadius = 25;

}  // namespace

// SetOff comes before the move, so a variation's clips and timers are in place when the vehicle
// starts. The callback names the base method but is dispatched virtually, so an overriding
// OnStopped is the one that runs.
void DriveEvent::Begin() {
    if (!IsIdle()) return;
    SetOff();
    MoveTo(GetStartPoint(), pace.arriveSeconds, Ease::OutSine, {this, &DriveEvent::OnStopped});
}

void DriveEvent::Leave() {
    if (!HasArrived()) return;
    // Still sees the arrived state, which changes only on the next line.
    OnLeaving();
    state = LevelEventState::Leaving;
    if (pace.leavesWithMarker) ShowMarker();
    MoveTo(GetEndPoint(), pace.leaveSeconds, pace.leaveEase, {this, &DriveEvent::OnGone});
}

void AltSoundDriveEvent::SetOff() {
    arrivalSound2 = sounds::kSound109;
    Activate();
}

// Logs before the idle test, so a request that is then ignored shows up as well. JitterDriveEvent
// inherits this.
void LoggingDriveEvent::Begin() {
    Log::Info("Level event asked to begin in state {}", ToInt(state));
    DriveEvent::Begin();
}

void AnimatedDriveEvent::Init(GameObject& root) {
    DriveEvent::Init(root);
    // Fields left out keep their defaults, so arriving takes 3 seconds, just like leaving.
    pace = {.leaveSeconds = 3, .leaveEase = Ease::InSine, .leavesWithMarker = false};
    animator = root.GetComponent<SpriteAnimator>();
    sprite = root.GetComponent<Sprite>();
}

void AnimatedDriveEvent::SetOff() {
    Activate();
    animator->Play(kWalkClip);
    // Undoes the flip that the last departure left on the sprite.
    sprite->SetFlipX(false);
}

// Puts the arrival off until the arrive clip has finished: its completion calls OnSettled, which
// starts the waiting clip and then runs the base step.
void AnimatedDriveEvent::OnStopped() {
    animator->Play(kArriveClip);
    animator->onCompleted = {this, &AnimatedDriveEvent::OnSettled};
}

void AnimatedDriveEvent::OnSettled() {
    animator->Play(kWaitClip);
    DriveEvent::OnStopped();
}

void AnimatedDriveEvent::OnLeaving() {
    sprite->SetFlipX(true);
    animator->Play(kWalkClip);
}

void AnimatedDriveEvent::OnGone() {
    animator->Stop();
    Reset();
}

void MessagingDriveEvent::Init(GameObject& root) {
    DriveEvent::Init(root);
    pace = {.arriveSeconds = 2, .leavesWithMarker = false};
}

void MessagingDriveEvent::SetOff() {
    ShowEventVariants(*rootObject, GetTags());
    for (const Ref<UsableObject>& object : UsableObjectFactory::GetInstance().GetAll()) {
        // The first object with this text is the only one used, and its message goes out 30 frames
        // after the set-off.
        if (object->spawnText != kTramSignal) continue;
        const Ref<GameObject> signal = object->levelObject;
        AddTimer(kSignalDelayFrames, {signal, [signal] { signal->SendMessage(object_names::kUseMessage); }},
                 Repeat::No);
        break;
    }
    Activate();
    StartEngine(sounds::kSound101);
}

// The sound must be the one that SetOff started.
void MessagingDriveEvent::OnGone() {
    Reset();
    StopEngine(sounds::kSound101);
}

void ShutdownDriveEvent::SetOff() {
    arrivalSound2 = sounds::kEmptySound;
    Activate();
}

void ShutdownDriveEvent::OnLeaving() {
    Scheduler::CallAfterFrames(kShutdownDelayFrames, "ShutDownEmitters", {this, [] { ShutDownEmitters(); }});
}

// Searches the direct children of the level's object root, however far they lie from the vehicle.
// An emitter is stopped before its object is switched off; a child without one is just switched
// off.
void ShutdownDriveEvent::ShutDownEmitters() {
    const Ref<GameObject> objects = UsableObjectFactory::GetInstance().GetSortedRoot();
    if (!objects) return;
    for (const Ref<GameObject>& child : objects->Children()) {
        if (child->Name() != object_names::kSpiltSolvent) continue;
        if (const auto emitter = child->GetComponent<DelayedHazardEmitter>()) emitter->Stop();
        child->SetActive(false);
    }
}

void JitterDriveEvent::Init(GameObject& root) {
    DriveEvent::Init(root);
    pace = {.arriveSeconds = 5, .leaveSeconds = 5};
    marker = nullptr;
    jitterChild = root.FindChild(kJitterChild);
    // Jitter uses the child unchecked, so the timer is set only when there is one.
    if (jitterChild) AddTimer(kJitterFrames, {this, &JitterDriveEvent::Jitter}, Repeat::Yes);
    const auto exhaust = GameObjectUtil::FindChildComponent<SpriteEmitter>(root, kExhaustChild);
    if (exhaust && IsMirrored()) exhaust->ToggleTree();
}

// The step changes sign after each move, so a height of 10 goes to 9.5, then back to 10, without
// drifting away.
void JitterDriveEvent::Jitter() {
    jitterChild->SetPosition(jitterChild->Position() + Vec3(0, jitterStep, 0));
    jitterStep = -jitterStep;
}

void DualZoneKillEvent::Init(GameObject& root) {
    DriveEvent::Init(root);
    std::ranges::transform(kRollers, rollers.begin(), [&root](std::string_view name) { return root.FindChild(name); });
}

void DualZoneKillEvent::SetOff() {
    released.clear();
    AddTimer(kKillCheckFrames, {this, &DualZoneKillEvent::Flatten}, Repeat::Yes);
    AddTimer(kDepartureCheckFrames, {this, &DualZoneKillEvent::CheckDeparture}, Repeat::Yes);
    // Set by hand, because this variation does not call Activate as the others do.
    state = LevelEventState::Arriving;
}

void DualZoneKillEvent::OnStopped() {
    ItemRegistry::MarkChanged();
    DriveEvent::OnStopped();
}

void DualZoneKillEvent::OnGone() {
    ItemRegistry::RescanPaths();
    Reset();
}

// Looks up everybody near each roller, the dead included, so that bodies get the effect too. Only
// somebody alive, active and vulnerable is killed, but the handled mark and the effect go to each
// one found, again on every check.
void DualZoneKillEvent::Flatten() {
    if (!killInReach || !IsUnderWay()) return;
    for (const Ref<GameObject>& roller : rollers) {
        if (!roller) continue;
        for (const CharacterPtr& character : victims::Near(roller->Position(), kRollerRadius)) {
            CharacterState& victim = character->state;
            if (!victim.IsDead() && victim.IsActive() && victim.vulnerable) victims::Kill(character);
            victim.SetHandled(true);
            character->SpawnKillEffectAlt();
        }
    }
}

void ConcealingDriveEvent::Init(GameObject& root) {
    DriveEvent::Init(root);
    pace = {.arriveSeconds = 6, .leaveSeconds = 6, .leavesWithMarker = false};
    killInReach = false;
}

// The seated passengers are hidden before the base step runs, and OnLeaving shows them again.
void ConcealingDriveEvent::OnStopped() {
    ShowPassengers(false);
    DriveEvent::OnStopped();
}

void ConcealingDriveEvent::OnLeaving() {
    TouchHudPanels::HideObjectPanel();
    ShowPassengers(true);
}

void ConcealingDriveEvent::ShowPassengers(bool shown) {
    for (const std::string_view name : kPassengers) {
        if (const Ref<GameObject> passenger = rootObject->FindChild(name)) passenger->SetActive(shown);
    }
}
