/*
 * Heavy things that cross the level once, and a zone that kills for a while. A crusher shows
 * itself moving, starts a repeating scan for people in its way and travels along a leg; the end of
 * the leg clears the timers, and the scan with them. OnCrushKill settles what is left of a victim,
 * and a kind can override it. The zone stays where it is: an event in its clip starts its scan,
 * and a timer set at the use ends it.
 */
#include "objects/kinds/crushers.h"

#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/items/item_registry.h"
#include "objects/base/object_names.h"
#include "objects/base/victims.h"
#include "objects/kinds/object_texts.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_animator.h"

namespace {

const TextKey kLetGoTitle{"object.let_go"};
const TextKey kUnchockTitle{"object.works_wagon"};

constexpr std::string_view kDropChild = "Drop";

constexpr int kScanFrames = 2;
constexpr Leg kSlide{{-1000, 0, 0}, 3, Ease::InCubic};
constexpr Leg kDrop{{0, -720, 0}, 3, Ease::InCubic};
constexpr Leg kTrundle{{-1000, 0, 0}, 10, Ease::Linear};
constexpr Leg kSweep{{-1000, 0, 0}, 6, Ease::InOutCubic};
constexpr float kTouchRadius = 1;

constexpr float kZoneRadius = 12;
constexpr int kZoneFrames = 800;

}  // namespace

void MovingCrusher::InitCrusher(const TextKey& title) {
    FormatTitle(title);
    SetHintClip(HintClip::Usable);
    trailChild = FindChild(object_names::kTrail);
}

void MovingCrusher::ShowMoving() {
    Hide(focusChild);
    Show(activeChild, trailChild);
}

void MovingCrusher::StartCrushScan() {
    Schedule(kScanFrames, {this, &MovingCrusher::CrushScan}, Repeat::Yes);
}

// Returns the tween so that a caller can hang more on it, as Drop does. The completion handler
// matters, because the scan repeats and would otherwise go on after the journey.
Tween& MovingCrusher::Slide(const Leg& leg) {
    return Travel(levelObject, leg).OnComplete({this, &MovingCrusher::StopCrushing});
}

void MovingCrusher::OnCrushKill(const CharacterPtr& victim) {
    victims::ScrapOrVanish(victim);
}

void MovingCrusher::UseTouchedObjects() {
    for (const Ref<Collider>& collider : Physics::OverlapCircle(GetEmitPoint(), kTouchRadius, layers::kObjectsMask)) {
        const Ref<UsableObject> other = UsableObjectFactory::GetInstance().FindByGameObject(collider->Object());
        // Passes over a collider that belongs to no usable object, the crusher itself, and
        // whatever is listed already. If machine A lies under the circle in scans 1 to 4 and B
        // from scan 3 on, A is used in scan 1 and B in scan 3. A machine with two colliders is
        // used once as well.
        if (!other || other.Get() == this || std::ranges::find(touched, other) != touched.end()) continue;
        // Listed before its Use runs, so that a use that led back here would find it on the list.
        touched.push_back(other);
        other->Use();
    }
}

void SlidingCrusher::Init(GameObject& object) {
    UsableObject::Init(object);
    scanLayerMask = layers::kSightMask;
    InitCrusher(kLetGoTitle);
}

void SlidingCrusher::Use() {
    UsableObject::Use();
    ShowMoving();
    StartCrushScan();
    // Only this kind heeds mirroring: reversed, 1000 to the left becomes 1000 to the right. The
    // other legs run as they are written.
    Slide(IsMirrored() ? kSlide.Reversed() : kSlide);
    PlayUseSound();
}

void DroppingCrusher::Init(GameObject& object) {
    UsableObject::Init(object);
    InitCrusher(kLetGoTitle);
    dropAnimator = AnimatorOf(FindChild(kDropChild));
}

void DroppingCrusher::Use() {
    UsableObject::Use();
    ShowMoving();
    // Both scans run every frame, not every second one as in StartCrushScan. The InCubic fall is
    // fastest at its end, and the faster it goes, the more ground lies between two scans.
    Schedule(1, {this, &DroppingCrusher::CrushScan}, Repeat::Yes);
    Schedule(1, {this, &DroppingCrusher::UseObjectsBelow}, Repeat::Yes);
    Drop();
    if (dropAnimator) {
        dropAnimator->Object().SetActive(true);
        dropAnimator->Play();
    }
    PlayUseSound();
}

void DroppingCrusher::Drop() {
    // FinishDrop stops the crushing itself, so the scans end even if this handler takes the place
    // of the one that Slide set.
    Slide(kDrop).OnUpdate({this, &DroppingCrusher::KeepDepth}).OnComplete({this, &DroppingCrusher::FinishDrop});
}

void DroppingCrusher::FinishDrop() {
    StopCrushing();
    ItemRegistry::MarkChanged();
}

void DroppingCrusher::OnCrushKill(const CharacterPtr& victim) {
    victims::ScrapOrVanish(victim, victims::Scrap::Flattened);
}

void WindUpCrusher::Init(GameObject& object) {
    UsableObject::Init(object);
    scanLayerMask = layers::kSightMask;
    InitCrusher(kLetGoTitle);
}

void WindUpCrusher::Use() {
    UsableObject::Use();
    Hide(idleChild);
    Show(activeChild);
    if (const Ref<SpriteAnimator> windUp = AnimatorOf(activeChild)) {
        // Crushing and travel both wait for the end of the clip, so the crusher harms nobody while
        // it winds up.
        windUp->onCompleted = {this, &WindUpCrusher::OnWindUpDone};
    }
    PlayUseSound();
}

void WindUpCrusher::OnWindUpDone() {
    Hide(activeChild);
    Show(usedChild);
    StartCrushScan();
    Slide(kTrundle);
}

void SweepCrusher::Init(GameObject& object) {
    UsableObject::Init(object);
    scanLayerMask = layers::kSightMask;
    InitCrusher(kUnchockTitle);
    ScheduleRefresh();
}

void SweepCrusher::Use() {
    UsableObject::Use();
    ShowMoving();
    StartCrushScan();
    Slide(kSweep);
    PlaySound(sounds::kSound093, {.follows = false});
}

void TimedKillZone::Init(GameObject& object) {
    UsableObject::Init(object);
    scanLayerMask = layers::kSightMask;
    SetHintClip(HintClip::Usable);
    FormatTitle(object_texts::kSwitchOnTitle);
}

void TimedKillZone::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
    Show(activeChild);
    PlaySound(sounds::kSound080);
    if (const Ref<SpriteAnimator> opening = AnimatorOf(activeChild)) {
        opening->onEvent = {this, &TimedKillZone::OnZoneEvent};
    }
    // Counted from the use, not from the event that starts the killing. If the event comes 60
    // frames in, 740 frames are left, or about 370 scans.
    Schedule(kZoneFrames, {this, &TimedKillZone::Finish}, Repeat::No);
}

void TimedKillZone::StartKilling() {
    Schedule(kScanFrames, {this, &TimedKillZone::KillScan}, Repeat::Yes);
}

void TimedKillZone::KillScan() {
    for (const CharacterPtr& character : victims::LivingNear(GetEmitPoint(), kZoneRadius)) {
        victims::PlayStrikeSounds(character);
        victims::Kill(character);
    }
}

void TimedKillZone::Finish() {
    Hide(activeChild);
    Show(usedChild);
    // Ends the repeating KillScan, which nothing else in the class stops.
    ClearTimers();
}
