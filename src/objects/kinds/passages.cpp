/*
 * Passages move the player between two markers and then rest for a while. Using one goes through
 * Pass, which hands the player's animation the farther marker and the callbacks; the end of that
 * animation starts the rest timer. The quiet kinds block themselves with a flag that Use checks,
 * the noisy one by switching its usability off.
 */
#include "objects/kinds/passages.h"

#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "npc/brain/npc_brain.h"
#include "objects/base/object_names.h"
#include "session/level_session.h"

namespace {

const TextKey kCrawlTitle{"object.vent"};
const TextKey kClimbTitle{"object.manhole"};
const TextKey kSlideTitle{"object.chute"};

}  // namespace

void PassageBase::Init(GameObject& object) {
    UsableObject::Init(object);
    Show(idleChild);
    Hide(focusChild);
    SetUnlimitedUses();
    SetHintClip(HintClip::Passage);
    exitA = FindChild(object_names::kExitA);
    exitB = FindChild(object_names::kExitB);
}

void PassageBase::Pass(const Callback& onDone, const Callback& onArrival) {
    UsableObject::Use();
    Rearm();
    Hide(focusChild);

    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    const Vec2 here = player->GetPosition();
    const Vec2 a = exitA->Position();
    const Vec2 b = exitB->Position();
    // A player 10 units from A and 90 from B is sent to B; at equal distances B is chosen too.
    player->brain->PlayUseAnimation(onDone, onArrival, FlatDistance(here, a) > FlatDistance(here, b) ? a : b);
}

void Passage::Init(GameObject& object) {
    PassageBase::Init(object);
    ScheduleRefresh();
    FormatTitle(kCrawlTitle);
}

void Passage::Use() {
    if (!ready) return;
    Pass({this, &Passage::OnAnimationDone}, {this, &Passage::OnAnimationEvent});
    OnEntered();
}

void Passage::OnAnimationEvent() {
    CharacterRegistry::GetPlayer()->ApplyRoomEffects();
}

void Passage::OnAnimationDone() {
    ready = false;
    Schedule(kRestFrames, {this, &Passage::MakeReady}, Repeat::No);
    // A player who was taken out of play on the way must not get control back.
    if (!CharacterRegistry::GetPlayer()->state.IsOutOfPlay()) LevelSession::Instance().inputEnabled = true;
}

void AlarmedPassage::Init(GameObject& object) {
    Passage::Init(object);
    FormatTitle(kClimbTitle);
}

void NoisyPassage::Init(GameObject& object) {
    PassageBase::Init(object);
    focusAnimator = AnimatorOf(focusChild);
    idleAnimator = AnimatorOf(idleChild);
    syncFocusAnimation = false;
    FormatTitle(kSlideTitle);
}

void NoisyPassage::Use() {
    if (!IsUsable()) return;
    Pass({this, &NoisyPassage::OnAnimationDone});
    PlaySound(sounds::kSound123);
    CheckAlarmSpawn();
}

void NoisyPassage::OnAnimationDone() {
    // Usability is withdrawn only once the animation ends, and returns 50 frames later.
    SetUsable(false);
    Schedule(kRestFrames, {this, &NoisyPassage::MakeUsable}, Repeat::No);
}
