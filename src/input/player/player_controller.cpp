/*
 * Turns the player's input into actions, frame by frame. Init binds the character and registers
 * the ticks, which run until Release removes them. Tick asks MayAct for leave, PollInput fills
 * asked, and RunMainAction picks a single main action from it; using and carrying are handled
 * after that, in the same frame. What asked holds outlives the frame, and the stamina effects at
 * the start of the next Tick rely on it.
 */
#include "input/player/player_controller.h"

#include "characters/character.h"
#include "characters/effects/status_effects.h"
#include "foundation/localized_text.h"
#include "foundation/scheduler.h"
#include "input/player/player_input.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_input_state.h"
#include "objects/base/usable_object_factory.h"
#include "platform/physics/character_mover.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"

namespace {

const TextKey kPickUpTitle{"prompt.pick_up"};
constexpr float kScanSeconds = 0.2F;

}  // namespace

void PlayerController::Init(const CharacterPtr& owner) {
    // Fingers are less exact than keys.
    constexpr Reach kDesktopReach{.object = 10, .pickUp = 15, .freeHighlight = 10};
    constexpr Reach kTouchReach{.object = 17, .pickUp = 25, .freeHighlight = 17};

    Bind(owner);
    // Without a body the setup ends here, before any tick is registered.
    if (!character->body.bodyObject) return;
    character->body.SetupPlayerMarkers();
    character->params.usesPlayerSpeed = true;
    mover = character->body.bodyObject->GetOrAddComponent<CharacterMover>();
    character->SetEffectVisible(true);
    active = true;
    PlayerInput::RefreshDevice();

    reach = MobileSettings::IsMobile() ? kTouchReach : kDesktopReach;
    if (MobileSettings::IsMobile()) {
        MobileSettings::CreateTouchControls();
        Scheduler::AddTick(&MobileSettings::Update);
        TouchInputState::Reset();
    }
    pickUpTitle = LocalizedText::GetUpper(kPickUpTitle);
    // Looking for objects and characters nearby runs five times a second, while Tick, added
    // without an interval, does the input. They come last because they use what is set up above.
    Scheduler::AddTick({this, &PlayerController::ScanUsableObjects}, kScanSeconds);
    Scheduler::AddTick({this, &PlayerController::HighlightCharacters}, kScanSeconds);
    Scheduler::AddTick({this, &PlayerController::Tick});
}

void PlayerController::Release() {
    // The ticks call into this controller, so they are removed before the brain and the mover are
    // let go.
    Scheduler::RemoveTick({this, &PlayerController::ScanUsableObjects});
    Scheduler::RemoveTick({this, &PlayerController::HighlightCharacters});
    Scheduler::RemoveTick({this, &PlayerController::Tick});
    Scheduler::RemoveTick(&MobileSettings::Update);
    NpcBrain::Release();
    mover = nullptr;
}

void PlayerController::Tick() {
    LevelSession& session = LevelSession::Instance();
    // Hints are hidden at the start of each tick, and RunMainAction shows them again while the
    // special button is held. Letting go of the button is thus enough to make them vanish. The
    // marker below works the same way with the interact button.
    UsableObjectFactory::GetInstance().HideHints();
    if (!session.completed) character->SetMarkerVisible(false);
    if (poweringUp && !character->IsCurrentAnimation(CharacterAnimation::PowerUp)) {
        // Cut short, by a knock-out for instance.
        poweringUp = false;
        character->SetSecondaryParticles(false);
    }

    if (!MayAct()) {
        if (!MobileSettings::IsMobile()) character->state.SetRunning(false);
        // The flag itself makes MayAct fail, so clearing it here means that it costs the player
        // one frame of input and no more.
        session.skipPlayerInput = false;
        return;
    }

    // Stamina follows what the player did in the frame before.
    character->state.SetRunning(asked.modifier);
    // Standing counts as rest and walking without the modifier as a stroll. Moving with the
    // modifier adds neither; Walk adds Sprint for it.
    if (!asked.moving) {
        StatusEffects::Add(character, StatusEffectId::Resting);
    } else if (!asked.modifier) {
        StatusEffects::Add(character, StatusEffectId::Strolling);
    }

    // Must stay below the stamina steps, which still need the values of the frame before.
    PollInput();
    const bool moved = RunMainAction();
    if (asked.use || TouchHudState::Get().useRequested) {
        UseObject();
        character->SetEffectVisible(false);
    }
    if (asked.carry) Carry();

    const CharacterPtr& carried = character->state.GetLinkedCharacter();
    // Walk starts the carried character's clip, so in a frame without walking that clip is halted.
    if (!moved && carried && carried->body.animator) carried->body.animator->Stop();
    UpdateTrail();
}

bool PlayerController::MayAct() const {
    const LevelSession& session = LevelSession::Instance();
    const CharacterState& state = character->state;
    return active && character->body.animator && session.inputEnabled && !session.paused && !session.skipPlayerInput &&
           !session.ended && !state.IsDead() && !state.IsOutOfPlay() && !state.IsKnockedOut() &&
           !state.IsEffectLocked();
}

void PlayerController::PollInput() {
    const LevelSession& session = LevelSession::Instance();
    // The whole record is replaced, so no request is left over from the last frame. The session
    // can switch off attack and use, and the modifier is ignored while the character is
    // effect-marked.
    asked = {.attack = PlayerInput::IsAttackPressed() && session.attackEnabled,
             .special = PlayerInput::IsSpecialHeld(),
             .modifier = PlayerInput::IsModifierHeld() && !character->state.IsEffectMarked(),
             .interact = PlayerInput::IsInteractHeld(),
             .use = PlayerInput::IsUsePressed() && session.useEnabled,
             .carry = PlayerInput::IsCarryHeld(),
             .itemAction = PlayerInput::IsItemActionPressed(),
             .moving = PlayerInput::IsMoving()};
    // A hold must be unbroken: letting go at frame 99 means starting from 0 again.
    if (!asked.interact) interactHoldCount = 0;
    // A standing player looks sideways: after walking straight up with the left side showing, the
    // direction becomes (-1, 0).
    if (!asked.moving) character->params.SetFacing(character->state.facingLeft ? -1 : 1, 0);
}

// The order of the cases is their priority, and one of them runs per frame, so a player who
// attacks or uses an item while moving does not walk in that frame. The result tells Tick whether
// the player walked.
bool PlayerController::RunMainAction() {
    if (asked.attack && character->state.playMode == PlayMode::Trainee) {
        Attack();
    } else if (asked.attack) {
        AttackAnimation();
    } else if (asked.special) {
        Idle();
        UsableObjectFactory::GetInstance().ShowHints();
    } else if (asked.interact && !character->state.GetLinkedCharacter()) {
        Interact();
        character->SetMarkerVisible(true);
    } else if (asked.itemAction) {
        ItemAction();
    } else if (asked.moving) {
        Walk();
        return true;
    } else {
        Idle();
    }
    return false;
}

void PlayerController::Walk() {
    if (asked.modifier) StatusEffects::Add(character, StatusEffectId::Sprint);
    character->SetEffectVisible(false);
    character->PlayAnimation(character->state.IsEffectMarked() ? CharacterAnimation::RushWalk
                                                               : CharacterAnimation::Walk);
    // Move sets the rate of the clip on the animator, so it follows the choice of that clip.
    Move();
    if (const CharacterPtr& carried = character->state.GetLinkedCharacter()) {
        carried->PlayAnimation(CharacterAnimation::CarriedAlong);
    }
}

void PlayerController::UpdateTrail() {
    const CharacterState& state = character->state;
    // The state is asked again although MayAct has checked it, because the actions of this frame
    // have run since. Only the Walk clip leaves a trail; RushWalk does not.
    character->SetDirectionalParticles(state.playMode == PlayMode::Wrecker &&
                                       character->IsCurrentAnimation(CharacterAnimation::Walk) && !state.GetHolder() &&
                                       !state.IsKnockedOut() && !state.IsEffectLocked());
}
