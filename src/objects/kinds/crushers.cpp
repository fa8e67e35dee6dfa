#include "objects/kinds/crushers.h"

#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/items/item_registry.h"
#include "foundation/game_object_util.h"
#include "npc/brain/npc_brain.h"
#include "objects/base/object_names.h"
#include "objects/base/victims.h"
#include "objects/kinds/device_texts.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_animator.h"

namespace {

const TextKey kLetGoTitle{"object.let_go"};
const TextKey kUnchockTitle{"object.works_wagon"};

constexpr std::string_view kDropChild = "Drop";

constexpr int kScanFrames = 2;
constexpr float kScrapChance = 0.5F;
constexpr Vec3 kLeft{-1000, 0, 0};
constexpr Vec3 kDown{0, -720, 0};
constexpr float kSlideSeconds = 3;
constexpr float kTrundleSeconds = 10;
constexpr float kSweepSeconds = 6;
constexpr float kTouchRadius = 1;

constexpr float kZoneRadius = 12;
constexpr int kZoneFrames = 800;

}  // namespace

void MovingCrusher::InitCrusher(const TextKey& title) {
    scanLayerMask = layers::kSightMask;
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

Tween& MovingCrusher::Slide(Vec3 offset, float seconds, Ease ease) {
    return Tween::To(Tweened::LocalPosition(levelObject), offset, seconds)
        .Relative()
        .With(ease)
        .OnComplete({this, &MovingCrusher::StopCrushing});
}

void MovingCrusher::OnCrushKill(const CharacterPtr& victim) {
    if (Random::Value() < kScrapChance) {
        LeaveScrap(*victim);
    } else {
        victim->brain->Vanish();
    }
}

void MovingCrusher::LeaveScrap(Character& victim) {
    victim.SpawnKillEffect();
}

void SlidingCrusher::Init(GameObject& object) {
    UsableObject::Init(object);
    InitCrusher(kLetGoTitle);
}

void SlidingCrusher::Use() {
    UsableObject::Use();
    ShowMoving();
    StartCrushScan();
    Slide(IsMirrored() ? -kLeft : kLeft, kSlideSeconds, Ease::InCubic);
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
    Slide(kDown, kSlideSeconds, Ease::InCubic)
        .OnUpdate({this, &DroppingCrusher::KeepDepth})
        .OnComplete({this, &DroppingCrusher::FinishDrop});
}

void DroppingCrusher::UseObjectsBelow() {
    for (const Ref<Collider>& collider : Physics::OverlapCircle(GetEmitPoint(), kTouchRadius, layers::kObjectsMask)) {
        const Ref<UsableObject> other = UsableObjectFactory::GetInstance().FindByGameObject(collider->Object());
        if (!other || other->levelObject == levelObject) continue;
        if (std::ranges::find(objectsUsed, other) != objectsUsed.end()) continue;
        objectsUsed.push_back(other);
        other->Use();
    }
}

void DroppingCrusher::KeepDepth() {
    GameObjectUtil::SetZ(levelObject, Space::World, GameObjectUtil::GetDepthFor(Object()));
}

void DroppingCrusher::FinishDrop() {
    StopCrushing();
    ItemRegistry::MarkChanged();
}

void DroppingCrusher::LeaveScrap(Character& victim) {
    victim.SpawnKillEffectAlt();
}

void WindUpCrusher::Init(GameObject& object) {
    UsableObject::Init(object);
    InitCrusher(kLetGoTitle);
}

void WindUpCrusher::Use() {
    UsableObject::Use();
    Hide(idleChild);
    Show(activeChild);
    if (const Ref<SpriteAnimator> windUp = AnimatorOf(activeChild)) {
        windUp->onCompleted = {this, &WindUpCrusher::OnWindUpDone};
    }
    PlayUseSound();
}

void WindUpCrusher::OnWindUpDone() {
    Hide(activeChild);
    Show(usedChild);
    StartCrushScan();
    Slide(kLeft, kTrundleSeconds, Ease::Linear);
}

void SweepCrusher::Init(GameObject& object) {
    UsableObject::Init(object);
    InitCrusher(kUnchockTitle);
    ScheduleRefresh();
}

void SweepCrusher::Use() {
    UsableObject::Use();
    ShowMoving();
    StartCrushScan();
    Slide(kLeft, kSweepSeconds, Ease::InOutCubic);
    PlaySound(sounds::kSound093, {.follows = false});
}

void TimedKillZone::Init(GameObject& object) {
    UsableObject::Init(object);
    scanLayerMask = layers::kSightMask;
    SetHintClip(HintClip::Usable);
    FormatTitle(device_texts::kSwitchOnTitle);
}

void TimedKillZone::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
    Show(activeChild);
    PlaySound(sounds::kSound080);
    if (const Ref<SpriteAnimator> opening = AnimatorOf(activeChild)) {
        opening->onEvent = {this, &TimedKillZone::OnZoneEvent};
    }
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
    ClearTimers();
}
