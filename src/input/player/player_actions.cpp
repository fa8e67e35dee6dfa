// What the player's controller does when a button asks for it.

#include "characters/actions/character_actions.h"
#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "foundation/scene_names.h"
#include "input/player/player_controller.h"
#include "input/player/player_input.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_input_state.h"
#include "npc/stimuli/stimulus_system.h"
#include "npc/trees/tree_names.h"
#include "objects/base/usable_object_factory.h"
#include "objects/base/victims.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_animator.h"
#include "session/achievements/achievement_manager.h"
#include "session/level_session.h"
#include "session/objectives/objective_manager.h"

namespace {

constexpr int kCloseStrikeMeter = 35;
constexpr float kCoverRadius = 25;
constexpr int kInteractFrames = 100;
constexpr float kInteractRadius = 80;
constexpr float kDeadZone = 0.2F;
// The walk clip's rate follows the ground covered in a frame.
constexpr float kFpsPerUnit = 20;
constexpr float kMinWalkFps = 5;
constexpr float kMaxWalkFps = 10;

bool HasControl(const CharacterPtr& player) {
    return CharacterConditions::Check(player, ConditionCode::PlayerInControl);
}

// Strike asks this of the character it reached. One who carries the mark but is dead, inactive or
// knocked out does not hit back and is treated like an ordinary victim.
bool HitsBack(const CharacterState& state) {
    return state.roleMarkD && !state.IsDead() && !state.IsInactive() && !state.IsKnockedOut();
}

/// The nearest character in sight who is only standing about.
CharacterPtr FindListener(const CharacterPtr& player) {
    CharacterPtr nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const CharacterPtr& other : CharacterRegistry::GetCharactersInRadius(
             player, ConditionCode::Approachable, {.lineOfSight = true, .facing = true}, layers::kCharactersMask,
             kInteractRadius)) {
        const float distance = FlatDistance(other->GetHeadPosition(), player->GetHeadPosition());
        // The clip being played decides: with someone walking at distance 20 and someone idle at
        // 50, the idle one is chosen. At equal distances the first one found stays.
        const bool standing = other->IsCurrentAnimation(CharacterAnimation::Idle) ||
                              other->IsCurrentAnimation(CharacterAnimation::Fidget);
        if (standing && distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace

// Starts a clip and puts off its effect until the clip's event, so that a blow or a used item
// takes effect during the movement and not at the press of the button.
void PlayerController::PlayUntilEvent(CharacterAnimation animation, Callback onEvent) {
    character->PlayAnimation(animation);
    character->body.animator->onEvent = {this, [player = character, onEvent](int /*number*/) {
                                             // The callbacks are cleared before the action, so
                                             // further events of the same clip do not repeat it.
                                             player->ClearAnimationCallbacks();
                                             onEvent();
                                         }};
    character->SetEffectVisible(false);
}

void PlayerController::Attack() {
    if (PlayerInput::IsAttackClipPlaying()) return;
    const CharacterPtr target =
        StimulusSystem::FindNearestTarget(*character->ownStimulus, character, character->GetHeadPosition());
    if (CharacterConditions::Check(target, ConditionCode::Vulnerable)) {
        // The target is fixed when the clip starts and is the one whose meter rises. Whom the blow
        // reaches is settled later, when Strike emits the stimulus.
        PlayUntilEvent(CharacterAnimation::CloseStrike, {this, [this, target] { CloseStrike(target); }});
    } else {
        AttackAnimation();
    }
}

void PlayerController::CloseStrike(const CharacterPtr& target) {
    CharacterRegistry::AddToMeter(target, kCloseStrikeMeter);
    // Strike works with whatever ownStimulus holds, so a stimulus of the other type is put in its
    // place for this one blow. Without the restore below, later swings would be close strikes too.
    const auto usual = std::exchange(character->ownStimulus, std::make_shared<Stimulus>(StimulusType::CloseStrike));
    Strike();
    character->ownStimulus = usual;
}

void PlayerController::AttackAnimation() {
    // Attack has made this check already, but RunMainAction also comes here directly.
    if (PlayerInput::IsAttackClipPlaying()) return;
    // Chance plays a part only in Wrecker mode; in the other modes it is the plain swing each
    // time.
    const bool backhand = character->state.playMode == PlayMode::Wrecker && Random::Range(0, 2) == 1;
    PlayUntilEvent(backhand ? CharacterAnimation::SecondSwing : CharacterAnimation::Swing,
                   {this, &PlayerController::OnSwingEvent});
}

void PlayerController::OnSwingEvent() {
    Strike();
}

void PlayerController::Strike() {
    const std::shared_ptr<Stimulus> blow = character->ownStimulus;
    // The same stimulus serves many swings and its count keeps growing, so only the difference
    // tells whether this blow had an effect: 4 before and 5 after is a hit, 4 and 4 is not.
    const int reactionsBefore = blow->ReactionCount;
    StimulusSystem::Emit(*blow, character, character->GetHeadPosition());
    const CharacterPtr struck = blow->LastReached;
    if (!struck) return;
    if (character->IsTracing()) character->Trace("Struck " + struck->GetBodyName());

    // The first case that fits is the only one that runs. Striking a flagged target or someone who
    // hits back therefore brings no objective progress, no achievement report and no victim
    // sounds.
    if (struck->state.flaggedTarget) {
        character->Trace("The struck responder raises the alarm");
        CharacterRegistry::GetInstance().Report(character);
    } else if (HitsBack(struck->state)) {
        character->Trace("The struck guard hits back");
        Character::SwitchTreeById(struck->brain, NpcTreeId::Assistant);
        // Set after the switch, so the value goes to the behavior that the brain has from then on.
        // The suspect is this controller, the player's own brain.
        struck->brain->behavior->SetVariableValue(tree_variables::kSuspect, NpcList{this});
    } else if (blow->ReactionCount > reactionsBefore) {
        ObjectiveManager::Instance().Progress(objective_keys::kStrike);
        AchievementManager::Instance().Report(StatEvent::StrikeHit);
        victims::PlayStrikeSounds(struck);
    }
}

void PlayerController::Idle() {
    const CharacterState& state = character->state;
    if (state.IsEffectLocked() || state.IsKnockedOut()) return;
    // Must come before the check below, which reads the mark that TryHide has just renewed. A
    // Phantom in cover keeps the Hide clip; without that return the Idle clip would replace it at
    // once.
    TryHide();
    if (state.playMode == PlayMode::Phantom && state.IsSpecialUsed()) return;
    const bool rushing = state.playMode == PlayMode::Wrecker && state.IsEffectMarked();
    character->PlayAnimation(rushing ? CharacterAnimation::RushIdle : CharacterAnimation::Idle);
}

void PlayerController::TryHide() {
    CharacterState& state = character->state;
    if (state.playMode != PlayMode::Phantom) return;
    // The mark is worked out anew on each call: it is cleared first and set again only when an
    // obstacle lies within kCoverRadius.
    state.SetSpecialUsed(false);
    if (!Physics::AnyInCircle(character->GetPosition(), kCoverRadius, layers::kObstaclesMask)) return;
    state.SetSpecialUsed(true);
    state.SetConcealed(true);
    // An idle player comes through here every frame, so the effect is renewed for as long as the
    // cover lasts.
    StatusEffects::AddOrRestart(character, StatusEffectId::Concealed);
    character->PlayAnimation(CharacterAnimation::Hide);
}

void PlayerController::Interact() {
    character->PlayAnimation(CharacterAnimation::Interact);
    character->SetEffectVisible(false);
    // Called once a frame while the button is held, this counts frames and not seconds. Frames 1
    // to 99 only play the clip, and frame 100 looks for a listener. PollInput sets the count back
    // to 0 on release.
    if (++interactHoldCount < kInteractFrames) return;

    const CharacterPtr listener = FindListener(character);
    // The count is kept when nobody is found, so the search repeats in each further frame of the
    // hold until a listener turns up.
    if (!listener) return;
    interactHoldCount = 0;
    Character::SwitchTreeById(listener->brain, NpcTreeId::Interacted);
    // Raised before the count is passed to the tree below, which therefore sees 1 for the first
    // time if the count began at 0.
    CharacterParams::IncrementUses(listener);
    listener->state.approachable = false;
    listener->brain->behavior->SetVariableValue(tree_variables::kUseCount, listener->params.GetUses());
}

void PlayerController::ItemAction() {
    CharacterActions& actions = character->GetActions();
    // These two take effect at the event of the UseItem clip, and a press during that clip is
    // ignored. The other actions are carried out at once.
    if (actions.Has(ActionKind::Mallet) || actions.Has(ActionKind::ArcWhip)) {
        if (!PlayerInput::IsItemClipPlaying()) {
            PlayUntilEvent(CharacterAnimation::UseItem, {this, &PlayerController::OnItemEvent});
        }
    } else {
        actions.PerformReady();
        actions.PerformNext();
        asked.itemAction = false;
    }
    // Takes back the touch request in both cases, so that one tap is not answered again in the
    // next frame.
    TouchInputState::Set({.itemAction = false});
}

void PlayerController::OnItemEvent() {
    character->GetActions().PerformReady();
}

void PlayerController::Move() {
    const Vec2 direction(PlayerInput::GetHorizontal(), PlayerInput::GetVertical());
    if (direction == Vec2{}) return;
    // Walking straight up or down has no left or right, so the character keeps the side it faced.
    if (direction.x != 0) character->SetFacing(/*left=*/direction.x < 0);
    character->params.SetFacing(direction.x, direction.y);

    const Vec3 position = character->GetPosition();
    // Measures the way really gone since the last call, before this frame's step. A covered
    // distance of 0.4 gives 8 frames a second, 0.1 gives 2 and is raised to 5, and 1 gives 20 and
    // is cut to 10. A player held up by a wall falls to the slowest rate.
    const float covered = FlatDistance(position, std::exchange(lastBodyPosition, position));
    character->body.animator->SetClipFps(std::clamp(covered * kFpsPerUnit, kMinWalkFps, kMaxWalkFps));

    // A slight tilt of the stick turns the character without moving it. This stands below the
    // measurement so that lastBodyPosition stays current.
    if (FlatDistance(direction, {}) < kDeadZone) return;
    // Normalizing makes the speed the same for a half and a full tilt, and keeps diagonal walking
    // from being faster.
    mover->Move(Normalized(direction) * character->params.GetWalkSpeed() * Time::DeltaTime());
}

void PlayerController::UseObject() {
    // Both requests are withdrawn before the check for control. Otherwise a tap made without
    // control would stay pending, and Tick would call this again every frame.
    TouchHudState::Get().useRequested = false;
    TouchInputState::Set({.use = false});
    if (!HasControl(character)) return;
    UsableObjectFactory& objects = UsableObjectFactory::GetInstance();
    if (!objects.UseHighlighted()) objects.ForceHints(false);
}

void PlayerController::Carry() {
    if (!HasControl(character)) return;
    TouchInputState::Set({.carry = false});
    if (const CharacterPtr load = CharacterRegistry::FindPickupTarget()) {
        // Someone within reach to pick up takes precedence, even if the player may not carry now:
        // the call then ends without trying the alternate use or dropping anyone.
        if (CharacterConditions::Check(character, ConditionCode::MayCarry)) PickUpCharacter(load);
        return;
    }
    // The button has a second meaning for the highlighted object, and only when that use does
    // nothing is the carried character put down.
    if (TryUseAlternate()) return;
    const CharacterPtr carried = character->state.GetLinkedCharacter();
    DropCarried(carried);
    UsableObjectFactory::GetInstance().ForceHints(false);
}

bool PlayerController::TryUseAlternate() {
    if (!HasControl(character)) return false;
    UsableObjectFactory& objects = UsableObjectFactory::GetInstance();
    if (objects.UseHighlightedAlt() > 0) return true;
    objects.ForceHints(false);
    return false;
}

void PlayerController::StartLockedAnimation() {
    if (character->state.playMode != PlayMode::Wrecker) return;
    Log::Info("The player powers up");
    MobileSettings::SetTouchControlsActive(false);
    // With this off MayAct fails, so Tick starts no other action over the PowerUp clip.
    // OnLockedAnimationDone turns it on again.
    LevelSession::Instance().inputEnabled = false;
    character->PlayAnimation(CharacterAnimation::PowerUp);
    character->SetSecondaryParticles(true);
    poweringUp = true;
    // Tick returns before UpdateTrail while input is off, so the trail has to be ended here.
    character->SetDirectionalParticles(false);
    character->body.animator->onCompleted = {this, &PlayerController::OnLockedAnimationDone};
}

void PlayerController::OnLockedAnimationDone() {
    // The effects are granted at the end of the clip and not when it starts.
    StatusEffects::Add(character, StatusEffectId::Rush);
    StatusEffects::Add(character, StatusEffectId::RushStrikes);
    character->ClearAnimationCallbacks();
    character->SetSecondaryParticles(false);
    poweringUp = false;
    LevelSession::Instance().inputEnabled = true;
    MobileSettings::SetTouchControlsActive(true);
}
