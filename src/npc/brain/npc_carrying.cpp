// Carrying is a pair of links, the carrier's linked character and the carried one's holder, with the carried body
// hung under the carrier's sprite.

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/appearance/character_skin.h"
#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "characters/items/item_registry.h"
#include "foundation/game_object_util.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_controls.h"
#include "npc/brain/npc_brain.h"
#include "objects/base/usable_object_factory.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "session/achievements/achievement_manager.h"
#include "session/level_session.h"

namespace {

// Relative to the carrier's sprite, since Link hangs the body there. Link also resets the local
// position, so this offset has to be set after it.
constexpr Vec3 kOnShoulder{0, 10, 0.001F};
// SetDown takes x and y from here and keeps the body's own z.
constexpr Vec2 kAtFeet{0, 2};

void PlaySoundOn(const Character& character, const SoundDefinition& sound) {
    AudioManager::Instance().Play(sound);
    AudioManager::Instance().PlayAt(sound, character.body.bodyObject, character.GetPosition());
}

// Makes both halves of the link and hangs the body under the carrier's sprite, after the carried
// one has let go of its own item. Depth sorting stays off while the body hangs there;
// ReleaseCarried turns it on again.
void Link(const CharacterPtr& carrier, const CharacterPtr& carried) {
    ItemRegistry::ReleaseItem(carried, carried->GetCarriedItem());
    carrier->state.SetLinkedCharacter(carried);
    carried->state.SetHolder(carrier);
    carried->depthSorted = false;
    GameObjectUtil::SetParent(carrier->GetSprite()->Object(), carried->body.bodyObject, Reparent::ResetToOrigin);
}

// Clears the holder's half of the link only; the carrier's half is left to the caller. Without a
// body nothing else happens.
void SetDown(Character& carried, CharacterAnimation pose) {
    carried.state.SetHolder(nullptr);
    if (const Ref<GameObject> body = carried.body.bodyObject) {
        // Set while the body still hangs under the carrier, so the offset counts from the
        // carrier's sprite. The move to the object root then keeps the world position; in the
        // other order the body would land near the root's origin.
        body->SetLocalPosition(Vec3(kAtFeet, body->LocalPosition().z));
        GameObjectUtil::SetParent(LevelSession::GetObjectRoot(), body, Reparent::KeepWorldPosition);
        carried.PlayAnimation(pose);
    }
}

}  // namespace

// Unlike PickUpCharacter it links at once and neither blocks input nor adds the Carrying effect.
// With nobody to take it still calls the completion, so that the caller can go on.
void NpcBrain::TakeCharacter(const Callback& completion, const CharacterPtr& taken) {
    character->Trace("Takes somebody");
    if (!taken) {
        completion();
        return;
    }
    taken->PlayAnimation(CharacterAnimation::Lifted);
    CharacterRegistry::SetCharacterCollider(taken, false);
    Link(character, taken);
    taken->state.SetOutOfPlay(true);
    // Hooked to the taken one's own animator, so the body stays at the sprite's origin until its
    // Lifted clip ends, and only then moves to the shoulder.
    taken->brain->OnClipEnd([lifted = taken->brain] {
        lifted->Object().SetLocalPosition(kOnShoulder);
        if (lifted->character->state.isPlayer) LevelSession::Instance().OfferRestartOnKey();
    });
    completion();
    // Comes after the completion, so an end callback that the completion left on this animator is
    // dropped as well.
    character->body.animator->onCompleted = nullptr;
}

// Switches off input for the whole session, not just for this character, so each call has to be
// matched by EndCarryAction. Callers return on a null character before they get here, and hook
// their clip callbacks afterwards.
void NpcBrain::BeginCarryAction() {
    inCarryAction = true;
    LevelSession::Instance().inputEnabled = false;
    MobileSettings::SetTouchControlsActive(false);
    TouchControls::SetBusy(false);
    character->PlayAnimation(CharacterAnimation::PickUp);
}

// The completion runs last, when input is back and the flag is down, so it may begin another carry
// action.
void NpcBrain::EndCarryAction(const Callback& completion) {
    inCarryAction = false;
    LevelSession::Instance().inputEnabled = true;
    MobileSettings::SetTouchControlsActive(true);
    completion();
}

// Works in two stages: at the clip's event frame the carried one starts its Lifted clip, and at
// the clip's end Lift makes the link.
void NpcBrain::PickUpCharacter(const CharacterPtr& carried) {
    if (!carried) return;
    BeginCarryAction();
    if (carried->GetSkin()->IsSwapped()) carried->GetSkin()->SetVariant(SkinVariant::Default);
    OnClipEvent([carried] {
        if (!carried->IsDespawned()) carried->PlayAnimation(CharacterAnimation::Lifted);
    });
    OnClipEnd({this, [this, carried] { Lift(carried); }});
    PlaySoundOn(*carried, sounds::kPickUpSound);
}

void NpcBrain::Lift(const CharacterPtr& carried) {
    // Asked only now, at the end of the clip, because the answer may have changed while it played.
    // If it fails no link is made, but EndCarryAction below still gives input back.
    if (CharacterConditions::Check(carried, ConditionCode::CanBePickedUp)) {
        carried->RestoreSavedPosition();
        carried->SetHeadOffset({});
        StatusEffects::Add(character, StatusEffectId::Carrying);
        Link(character, carried);
        carried->body.bodyObject->SetLocalPosition(kOnShoulder);
        if (carried->state.IsDead()) carried->PlayParticles();
        UsableObjectFactory::GetInstance().ForceHints(true);
    }
    EndCarryAction();
}

// The body hangs on the carrier until the clip's event frame, where ReleaseCarried puts down
// whoever is linked at that moment.
void NpcBrain::DropCarried(const CharacterPtr& carried, const Callback& completion) {
    if (!carried) return;
    BeginCarryAction();
    StatusEffects::Expire(character, StatusEffectId::Carrying);
    PlayCarriedAnimation();
    const auto drop = [this, completion] {
        ReleaseCarried();
        EndCarryAction(completion);
    };
    OnClipEvent({this, drop});
    PlaySoundOn(*carried, sounds::kDropSound);
}

void NpcBrain::StashCarried(const CharacterPtr& carried, const Callback& completion) {
    if (!carried) return;
    BeginCarryAction();
    StatusEffects::Expire(character, StatusEffectId::Carrying);
    UsableObjectFactory::GetInstance().ForceHints(false);
    // Both flags change before the clip reaches its event frame; the body itself is hidden only at
    // that frame.
    carried->depthSorted = true;
    carried->state.SetHandled(true);
    PlayCarriedAnimation();
    const auto stash = [this, carried, completion] {
        HideCarried(carried);
        AchievementManager::Instance().Report(StatEvent::BodyStashed);
        EndCarryAction(completion);
    };
    OnClipEvent({this, stash});
}

void NpcBrain::DumpCarried(const CharacterPtr& carried, const Callback& completion) {
    if (!carried) return;
    // `carried` may be a reference to the link itself, which is cleared on the way.
    const CharacterPtr dumped = carried;  // NOLINT(performance-unnecessary-copy-initialization)
    BeginCarryAction();
    StatusEffects::Expire(character, StatusEffectId::Carrying);
    // Clears the dumped one's holder but not the carrier's link, which the last line of this
    // method does. The Idle pose given here is replaced by Lying right after.
    PlaceCarried();
    dumped->PlayAnimation(CharacterAnimation::Lying);
    // Only the return of input and the completion wait for the event frame.
    OnClipEvent({this, [this, completion] { EndCarryAction(completion); }});
    PlaySoundOn(*dumped, sounds::kDropSound);
    character->state.SetLinkedCharacter(nullptr);
}

void NpcBrain::ReleaseCarried() {
    // A copy, because the link is cleared below while the character is still in use.
    const CharacterPtr carried = character->state.GetLinkedCharacter();
    if (!carried) return;
    if (!carried->IsDespawned()) carried->StopParticles();
    PutDownCarried();
    carried->depthSorted = true;
    // Has to follow PutDownCarried, which finds the body through this link.
    character->state.SetLinkedCharacter(nullptr);
    StatusEffects::Expire(character, StatusEffectId::Carrying);
}

// Leaves the carrier's link in place; ReleaseCarried and HideCarried clear it after the call.
void NpcBrain::PutDownCarried() {
    if (const CharacterPtr& carried = character->state.GetLinkedCharacter()) {
        SetDown(*carried, CharacterAnimation::PutDown);
        character->ApplyRoomEffects();
    }
}

void NpcBrain::PlaceCarried() {
    if (const CharacterPtr& carried = character->state.GetLinkedCharacter())
        SetDown(*carried, CharacterAnimation::Idle);
}

void NpcBrain::HideCarried(const CharacterPtr& carried) {
    if (character->IsTracing() && !carried->IsDespawned())
        character->Trace("Hides " + carried->body.bodyObject->Name());
    // Moves the body from the carrier's sprite to the object root first, so the hidden body no
    // longer follows the carrier about.
    PutDownCarried();
    CharacterRegistry::SetCharacterCollider(carried, false);
    GameObjectUtil::SetActive(carried->body.bodyObject, false);
    character->state.SetLinkedCharacter(nullptr);
}

// Only starts the clip on the carried one; the body stays attached until the event callback of the
// action.
void NpcBrain::PlayCarriedAnimation() {
    if (const CharacterPtr& carried = character->state.GetLinkedCharacter()) {
        carried->PlayAnimation(CharacterAnimation::PutDown);
    }
}
