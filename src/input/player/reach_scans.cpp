// What the player could act on next, and the highlights and prompts that say so.

#include "characters/actions/action_entry.h"
#include "characters/actions/character_actions.h"
#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "foundation/line_of_sight.h"
#include "input/player/player_controller.h"
#include "input/prompts/button_prompt_set.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_hud.h"
#include "npc/stimuli/stimulus_system.h"
#include "objects/base/usable_object.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "session/level_session.h"

namespace {

constexpr Color kPickUpTint{0, 1, 0};

bool Is(const CharacterPtr& character, ConditionCode code) {
    return CharacterConditions::Check(character, code);
}

/// What one pass of the highlight has to say about a character.
struct Marks {
    // Writes every mark on every pass, the false ones too, so a character who has left view or
    // reach loses what the last pass gave. The tint goes back to the default colour in the same
    // way.
    void ApplyTo(Character& character) const {
        character.state.SetMeterShown(meter);
        character.state.SetInPlayerView(inView);
        character.state.SetStrikeHighlighted(strike);
        character.state.SetCarryHighlighted(pickUp);
        character.state.SetPlayerInEarshot(earshot);
        if (const Ref<Sprite>& sprite = character.GetSprite()) sprite->SetColor(pickUp ? kPickUpTint : Color{});
    }

    bool meter = false;
    bool inView = false;
    bool strike = false;
    bool pickUp = false;
    bool earshot = false;
};

}  // namespace

// Clears the touch target, the highlights and slots A and C before anything can return, so an
// early exit leaves no stale prompt. Slot B is left to HighlightCharacters, which reads the
// offersDisposal flag set during this scan to decide whether to clear it.
void PlayerController::ScanUsableObjects() {
    TouchHud::SetUseTarget(nullptr);
    UsableObjectFactory::GetInstance().ClearHighlights();
    offersDisposal = false;
    const Ref<ButtonPromptSet> prompts = LevelSession::GetButtonPrompts();
    // Slot A is shared with the restart offer, and HideA would withdraw that offer too.
    if (!prompts->OffersRestart()) prompts->HideA();
    prompts->HideC();
    if (!Is(character, ConditionCode::PlayerInControl) || LevelSession::Instance().completed) return;

    if (const Ref<UsableObject> object = FindObjectInReach()) {
        // In Auditor mode only passages become touch targets; the other modes take whatever
        // IsTouchUsable accepts.
        const bool modeAllowsTouch =
            LevelSession::GetPlayMode() != PlayMode::Auditor || object->typeId == ObjectType::Passage;
        if (MobileSettings::IsMobile() && IsTouchUsable(*object) && modeAllowsTouch) TouchHud::SetUseTarget(object);
        // A character who may not use all objects gets a highlight and a prompt for passages only.
        // For anything else the scan ends here, after the touch target has been set.
        if (!character->state.UsesAllObjects() && !UsableObjectFactory::IsTypeNamed(object, ObjectCategory::Passage)) {
            return;
        }
        object->highlighted = true;
        if (!object->selfManagedFocus) ShowObjectPrompt(*object);
    }
    ShowActionPrompt();
}

// Gives the first usable object in the order the overlap query returns them, which need not be the
// nearest. Lying inside the use radius is not enough: the use point must also be closer than
// reach.object or be visible from the head. A collider with no registered object is skipped.
Ref<UsableObject> PlayerController::FindObjectInReach() const {
    const Vec3 head = character->GetHeadPosition();
    const auto radius = static_cast<float>(character->params.useRadius);
    for (const Ref<Collider>& collider : Physics::OverlapCircle(head, radius, layers::kObjectsMask)) {
        const Ref<UsableObject> object = UsableObjectFactory::GetInstance().FindByGameObject(collider->Object());
        if (!object || !object->IsUsable()) continue;
        const Vec3 usePoint = object->GetUsePoint();
        if (FlatDistance(head, usePoint) < reach.object ||
            LineOfSight::CanSee(collider->Object(), layers::kObjectsAndWallsMask, head, usePoint)) {
            return object;
        }
    }
    return nullptr;
}

bool PlayerController::IsTouchUsable(const UsableObject& object) {
    return object.typeId != ObjectType::HighlightSoundProp && object.typeId != ObjectType::StaticProp &&
           object.typeId != ObjectType::ControlHintSign;
}

// With a character linked and an object that takes bodies, the title goes to slot B and slot A
// stays empty. Otherwise it goes to slot A, unless the restart offer holds it.
void PlayerController::ShowObjectPrompt(const UsableObject& object) {
    const Ref<ButtonPromptSet> prompts = LevelSession::GetButtonPrompts();
    offersDisposal = character->state.GetLinkedCharacter() && object.TakesBodies();
    if (offersDisposal) {
        prompts->ShowIcon1(object.GetTitle());
    } else if (!prompts->OffersRestart()) {
        prompts->ShowIcon2(object.GetTitle());
    }
}

// There is a single slot for actions, so when several entries are ready the title of the last one
// stays.
void PlayerController::ShowActionPrompt() {
    for (const auto& entry : character->GetActions().GetEntries()) {
        if (entry->IsReady()) LevelSession::GetButtonPrompts()->ShowIcon3(entry->GetTitle());
    }
}

// Goes over the registered characters once and marks at most one for a strike and one for picking
// up. Both go to the first match in registry order, not to the closest.
void PlayerController::HighlightCharacters() {
    const Ref<ButtonPromptSet> prompts = LevelSession::GetButtonPrompts();
    highlightedPickUp = nullptr;
    // Slot B may hold the disposal title from the last object scan, and hiding it here would wipe
    // that out.
    if (!offersDisposal) prompts->HideB();

    const bool inputEnabled = LevelSession::Instance().inputEnabled;
    const bool mayPickUp = character->state.playMode != PlayMode::Wrecker && Is(character, ConditionCode::MayCarry);
    bool strikeMarked = false;
    for (const CharacterPtr& other : CharacterRegistry::GetCharacterPlaces()) {
        if (!other) continue;
        Marks marks;
        const float distance = FlatDistance(character->GetHeadPosition(), other->GetHeadPosition());
        // Unlike the marks below, the meter does not depend on inView, so it can show for a
        // character behind a wall.
        marks.meter = inputEnabled && asked.special && Is(other, ConditionCode::CanNoticePlayer) &&
                      other->state.GetMeter() > 0 && !other->state.IsIncapacitated();
        // Strike, earshot and pick-up all build on this, and the meter tests inputEnabled itself,
        // so a pass with input disabled clears every mark.
        marks.inView = inputEnabled && IsInView(*other, distance);
        if (marks.inView && asked.special) {
            marks.strike = !strikeMarked && StimulusSystem::CanPerceive(character, other) &&
                           Is(other, ConditionCode::AliveAndFree);
            marks.earshot = Is(other, ConditionCode::ConsciousNpc) && distance < other->params.GetHearingRadius();
            strikeMarked |= marks.strike;
        }
        marks.pickUp = marks.inView && mayPickUp && !highlightedPickUp && distance < reach.pickUp &&
                       Is(other, ConditionCode::CanBePickedUp);
        if (marks.pickUp) {
            highlightedPickUp = other;
            prompts->ShowIcon1(pickUpTitle);
        }
        marks.ApplyTo(*other);
    }
}

// Without a body object there is nothing to aim the sight test at, so the character counts as out
// of view at any distance. The distance is tested first, which spares the sight test for those
// close by.
bool PlayerController::IsInView(const Character& other, float distance) const {
    if (!other.body.bodyObject) return false;
    return distance < reach.freeHighlight || LineOfSight::CanSee(other.body.bodyObject, layers::kSightMask,
                                                                 character->GetHeadPosition(), other.GetHeadPosition());
}
