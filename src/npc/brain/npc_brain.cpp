#include "npc/brain/npc_brain.h"

#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "characters/npc_path_walker.h"
#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "input/touch/mobile_settings.h"
#include "npc/trees/npc_tree_cache.h"
#include "npc/trees/tree_names.h"
#include "objects/base/object_names.h"
#include "objects/base/usable_object.h"
#include "objects/base/usable_object_factory.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/tween/tween.h"
#include "session/level_session.h"

namespace {

constexpr int kMeterWhenKnockedOut = -10;
constexpr int kShortestPause = 5;
constexpr int kPauseLimit = 10;
constexpr int kCalmDownLimit = 30;
constexpr int kHopReach = 5;
constexpr float kHopSeconds = 0.5F;

/// Followed by the name of the action that the pickup grants.
constexpr std::string_view kPickupPrefix = "pickups/";
constexpr std::string_view kDroppedParcel = "pickups/Parcel";

}  // namespace

void NpcBrain::Bind(const CharacterPtr& owner) {
    if (!owner) {
        Log::Info("{}: a brain needs a character", Object().Name());
        return;
    }
    character = owner;
    character->brain = this;
    alarmText = CharacterRegistry::GetCachedLabel();
    behavior = Object().GetComponent<Behavior>();
}

void NpcBrain::Release() {
    if (behavior) {
        Character::PauseTree(behavior);
        NpcTreeCache::Put(behavior->Tree());
    }
    if (character) character->state.seenBodies.clear();
    character = nullptr;
}

void NpcBrain::OnMessage(std::string_view message) {
    if (!character) return;
    if (message == "CalmDown") CalmDown();
    if (message == "SwapForFreeItem") SwapForFreeItem();
    if (message == "Hop") Hop();
}

void NpcBrain::CallLater(int frames, Callback action) {
    const auto unlessReleased = [this, action = std::move(action)] {
        if (character) action();
    };
    Scheduler::CallAfterFrames(frames, "NpcBrain", {this, unlessReleased});
}

void NpcBrain::OnClipEvent(Callback action) {
    const auto once = [this, action = std::move(action)](int /*event*/) {
        if (!character) return;
        character->body.animator->onEvent = nullptr;
        action();
    };
    character->body.animator->onEvent = {this, once};
}

void NpcBrain::OnClipEnd(Callback action) {
    const auto once = [this, action = std::move(action)] {
        if (!character) return;
        character->body.animator->onCompleted = nullptr;
        action();
    };
    character->body.animator->onCompleted = {this, once};
}

void NpcBrain::SetTrees(const TreeRef& startTree, const TreeRef& returnTree) {
    if (!behavior) behavior = Object().AddComponent<Behavior>();
    behavior->PauseWhile(+[] { return LevelSession::Instance().paused; });
    currentTree = returnTree;
    defaultTree = startTree ? startTree : returnTree;
    if (!defaultTree) return;
    behavior->SetTree(defaultTree);
    behavior->Play();
}

void NpcBrain::ResumeCurrentTree() {
    Character::SwitchTree(this, currentTree);
}

void NpcBrain::ResumeDefaultTree() {
    Character::SwitchTree(this, defaultTree);
}

void NpcBrain::ResumeItemTree() {
    const Ref<LevelItem>& item = character->GetCarriedItem();
    Character::SwitchTree(this, item && item->carriedTree ? item->carriedTree : currentTree);
}

void NpcBrain::StartBaseTree() {
    Character::SwitchTreeById(this, NpcTreeId::Base);
}

void NpcBrain::StartVictoryTree() {
    Character::SwitchTreeById(this, NpcTreeId::Victory);
}

void NpcBrain::EnterEffectTree() {
    character->Trace("Is converted");
    Character::SwitchTreeById(this, NpcTreeId::Converted);
    currentTree = behavior->Tree();
}

bool NpcBrain::IsOnSpecialTree() const {
    return behavior && behavior->Tree() && behavior->Tree()->Name() == trees::kSpecial;
}

void NpcBrain::ResetToActive() {
    currentTree = behavior->Tree();
    CharacterState& state = character->state;
    state.vulnerable = false;
    state.SetOnRoute(false);
    state.SetInactive(true);
    state.roleMarkD = false;
    state.nonTarget = false;
    state.SetActive(true);
    StatusEffects::Remove(character, StatusEffectId::StrikeProof);
    StatusEffects::Remove(character, StatusEffectId::KnockedOut);
}

void NpcBrain::CalmDown() {
    character->Trace("Calms down");
    const CharacterPtr& source = LevelSession::Instance().alertSource;
    if (source && !source->state.IsOutOfPlay()) return;
    const auto goBack = [this] {
        CancelAction(CarriedItem::Release);
        StartBaseTree();
    };
    CallLater(Random::Range(1, kCalmDownLimit), {this, goBack});
}

void NpcBrain::KnockOutFor(int frames) {
    if (!character->state.vulnerable || character->state.IsKnockedOut()) return;
    CharacterRegistry::AddToMeter(character, kMeterWhenKnockedOut);
    CancelAction(CarriedItem::Release);
    character->KnockOut();
    ReleaseCarried();
    character->PlayAnimation(CharacterAnimation::Fall);
    if (character->state.isPlayer) {
        LevelSession::Instance().FlashScreen();
        UsableObjectFactory::GetInstance().ForceHints(false);
        // The carry action that was cut short would have switched them back on.
        if (std::exchange(inCarryAction, false)) MobileSettings::SetTouchControlsActive(true);
    }
    Character::PauseTree(behavior);
    character->state.SetKnockOutTime(frames);
    StatusEffects::Add(character, StatusEffectId::KnockedOut);
}

void NpcBrain::FaceTowards(const CharacterPtr& other) {
    if (!character->body.bodyObject || !other || !other->body.bodyObject) return;
    Object().SetRotation(GameObjectUtil::RotationTowards(character->GetPosition(), other->GetPosition(), 0));
}

void NpcBrain::FaceAndPause(const CharacterPtr& other) {
    character->Trace("Turns to look");
    CancelAction(CarriedItem::Release);
    FaceTowards(other);
    Character::PauseTree(behavior);
    character->PlayAnimation(CharacterAnimation::Startled);
    CallLater(Random::Range(kShortestPause, kPauseLimit), {this, &NpcBrain::ResumeCurrentTree});
}

void NpcBrain::CancelAction(CarriedItem item) {
    character->Trace("Cancels its action");
    character->ClearAnimationCallbacks();
    if (item == CarriedItem::Release) ItemRegistry::ReleaseItem(character, character->GetCarriedItem());
    // The path goes too, or the body would slide along it as soon as it got its speed back, while getting up.
    character->body.walker->speed = 0;
    character->body.walker->Halt();
}

void NpcBrain::Vanish() {
    CharacterRegistry::SetCharacterCollider(character, false);
    if (const CharacterPtr& linked = character->state.GetLinkedCharacter()) linked->state.SetHandled(true);
    character->GetSprite()->Object().SetActive(false);
}

void NpcBrain::VanishAfterCorpse() {
    if (character->state.noBody) {
        Vanish();
        return;
    }
    character->PlayAnimation(CharacterAnimation::Fall);
    OnClipEnd({this, &NpcBrain::Vanish});
}

void NpcBrain::Hop() {
    if (character->state.noBody || character->state.objectVictim) return;
    const Vec3 step{Random::Range(-kHopReach, kHopReach), Random::Range(-kHopReach, kHopReach), 0};
    Tween::To(Tweened::Position(Object()), Object().Position() + step, kHopSeconds).With(Ease::InExpo);
}

void NpcBrain::SwapForFreeItem() {
    character->Trace("Swaps its item");
    character->ClearAnimationCallbacks();
    ItemRegistry::ReleaseItem(character, character->GetCarriedItem());
    CharacterRegistry::GiveRandomFreeItem(character);
}

void NpcBrain::DropObject() {
    LevelSession::Instance().droppedObject = SpawnPickup(std::string(object_names::kTinkerersTool), ActionKind::Mallet);
}

void NpcBrain::DropObjectVariant(ActionKind kind) {
    LevelSession::Instance().droppedObject = SpawnPickup(std::string(kDroppedParcel), kind);
}

void NpcBrain::RemoveDroppedObject() {
    if (const Ref<UsableObject> dropped = LevelSession::Instance().droppedObject) {
        UsableObjectFactory::GetInstance().Remove(dropped);
    }
}

Ref<UsableObject> NpcBrain::SpawnObjectHere(ActionKind kind) {
    return SpawnPickup(std::string(kPickupPrefix) + NameOf(kind), kind);
}

Ref<UsableObject> NpcBrain::SpawnPickup(const std::string& prefab, ActionKind kind) {
    return UsableObjectFactory::GetInstance().Spawn({.prefabName = prefab,
                                                     .type = ObjectType::ActionPickup,
                                                     .grantedAction = kind,
                                                     .text = prefab,
                                                     .position = character->GetPosition()});
}
