/*
 * Opens and shuts doors according to whether anybody alive is near. A repeating scan raises one of
 * two events, whose handlers drop requests that don't fit the current state, switch the collider
 * and then call the door type's own Open or Close. The sliding door moves its panel through a
 * chain of tweens and changes isOpen only when the last one ends; the automatic door swaps its
 * looks at once.
 */
#include "objects/kinds/automatic_doors.h"

#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace {

constexpr std::string_view kHeldSign = "HeldSign";

constexpr float kSensorRadius = 20;
constexpr float kOpeningEarshot = 120;
constexpr float kClosingEarshot = 100;

constexpr Vec2 kShut{0, 0};
constexpr Vec2 kUnlatched{0, -2};
constexpr Vec2 kAside{-20, -2};
constexpr float kLatchSeconds = 0.1F;
constexpr float kSlideSeconds = 0.5F;

}  // namespace

void PresenceDoor::Init(GameObject& object) {
    UsableObject::Init(object);
    scanRadius = kSensorRadius;
    boxCollider->SetEnabled(true);
    ShowState();
    onLivingNear.Add({this, &PresenceDoor::RequestOpen});
    onLivingAbsent.Add({this, &PresenceDoor::RequestClose});
    Schedule(refreshInterval, {this, &PresenceDoor::ScanForLiving}, Repeat::Yes);
    heldSign = FindChild(kHeldSign);
}

void PresenceDoor::ShowState() {
    SetShown(usedChild, isOpen);
    SetShown(idleChild, !isOpen);
}

void PresenceDoor::RequestOpen() {
    // A held door ignores both requests, so the scan can't move it.
    if (isOpen || held) return;
    PlayIfPlayerWithin(sounds::kSound044, kOpeningEarshot);
    boxCollider->SetEnabled(false);
    Open();
}

void PresenceDoor::RequestClose() {
    if (!isOpen || held) return;
    PlayIfPlayerWithin(sounds::kSound043, kClosingEarshot);
    boxCollider->SetEnabled(true);
    Close();
}

void PresenceDoor::PlayIfPlayerWithin(const SoundDefinition& sound, float distance) const {
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    if (player && glm::distance(player->GetPosition(), GetPosition()) < distance) PlaySound(sound, {.follows = false});
}

void PresenceDoor::SetHeld(bool hold) {
    // Must run before held is set, since RequestClose returns early on a held door. Letting go
    // does not open the door; that is left to the next scan that finds somebody.
    if (hold) RequestClose();
    SetShown(heldSign, hold);
    held = hold;
    SetVisualActive(hold);
    levelObject->SetLayer(hold ? layers::kWalls : layers::kSightBlockers);
}

void SlidingDoor::MovePanel(Vec2 to, float seconds, void (SlidingDoor::*next)()) {
    Tween::To(Tweened::LocalPosition(idleChild), Vec3(to, idleChild->LocalPosition().z), seconds)
        .With(Ease::Linear)
        .OnComplete({this, next});
}

void SlidingDoor::Open() {
    // isOpen is still false while the panel moves, so further scans keep calling this. The flag
    // stops them from starting the tween chain again.
    if (!opening) StartOpening();
}

void SlidingDoor::StartOpening() {
    opening = true;
    // The panel goes from (0, 0) to (0, -2) in 0.1 seconds and on to (-20, -2) in 0.5. Closing
    // takes the same path backwards, with the long slide first.
    MovePanel(kUnlatched, kLatchSeconds, &SlidingDoor::SlideAside);
}

void SlidingDoor::SlideAside() {
    MovePanel(kAside, kSlideSeconds, &SlidingDoor::FinishOpening);
}

void SlidingDoor::FinishOpening() {
    isOpen = true;
    opening = false;
}

void SlidingDoor::Close() {
    if (!closing) StartClosing();
}

void SlidingDoor::StartClosing() {
    closing = true;
    MovePanel(kUnlatched, kSlideSeconds, &SlidingDoor::SlideBack);
}

void SlidingDoor::SlideBack() {
    MovePanel(kShut, kLatchSeconds, &SlidingDoor::FinishClosing);
}

void SlidingDoor::FinishClosing() {
    // Until this point the door counts as open, so a request to open during the closing is dropped
    // and no two chains pull the panel in opposite directions.
    isOpen = false;
    closing = false;
}

void AutomaticDoor::Init(GameObject& object) {
    PresenceDoor::Init(object);
    skipsUseTally = true;
}

void AutomaticDoor::Open() {
    isOpen = true;
    ShowState();
}

void AutomaticDoor::Close() {
    isOpen = false;
    ShowState();
}
