/*
 * Takes characters down, brings them round and removes them. Die leaves a body lying in the level
 * with its state flags settled, while Despawn destroys the body and cuts the ties to others; a
 * character may go through both, so shared steps such as LeaveTargetCount must tolerate a second
 * call. Clips that lead to a further step hand over through the animator's onCompleted, and those
 * handlers allow for an animator that has gone in the meantime. The fate of the player or of a
 * responder also feeds into LevelSession, which receives the end state.
 */
#include <algorithm>

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/actions/character_actions.h"
#include "characters/appearance/character_skin.h"
#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "characters/npc_path_walker.h"
#include "characters/registry/suspect.h"
#include "characters/rooms/level_map.h"
#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/tap_to_move.h"
#include "input/touch/touch_input_state.h"
#include "npc/brain/npc_brain.h"
#include "objects/base/usable_object.h"
#include "objects/base/usable_object_factory.h"
#include "platform/core/random.h"
#include "platform/navigation/path_seeker.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "session/achievements/achievement_manager.h"
#include "session/level_session.h"
#include "session/objectives/objective_keys.h"
#include "session/objectives/objective_manager.h"
#include "ui/hud/floating_score.h"
#include "ui/hud/speech_bubble.h"

namespace {

/// Recalling a body with this in its name earns an achievement.
constexpr std::string_view kMarkedModel = "minister";
constexpr int kResponderScore = 200;
constexpr int kLossDelayFrames = 60;
constexpr int kMinCorpseFrames = 200;
constexpr int kCorpseFramesLimit = 350;
// A wreck falls backwards, and leaks from its head end.
constexpr float kLeakNearest = -10;
constexpr float kLeakFarthest = -15;

void Report(StatEvent event) {
    AchievementManager::Instance().Report(event);
}

/// Taken down, and on nobody's shoulder.
bool IsPlayerLeftDown() {
    // A completed level answers no, so a player who is down cannot turn it into a loss through
    // this test.
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    return player && !player->IsDespawned() && player->state.IsOutOfPlay() && !player->state.GetHolder() &&
           !LevelSession::Instance().completed;
}

}  // namespace

void Character::Die() {
    // The condition also fails for a character that is already dead, so a second call does nothing
    // and no death is reported or scored twice.
    if (despawned || !CharacterConditions::Check(*this, ConditionCode::AliveAndFree)) return;
    const CharacterPtr self = shared_from_this();
    Trace("dies");
    // The item stays in hand here, which leaves it to the release further down to decide what
    // becomes of it.
    brain->CancelAction(CarriedItem::Keep);
    PauseTree(brain->behavior);
    AudioManager::Instance().Play(sounds::kDeathSound);
    Report(StatEvent::CharacterKilled);
    if (!state.IsIncapacitated()) ItemRegistry::ReleaseItem(self, carriedItem);
    // Has to come before SettleResponderDeath, whose check for an empty responder list must not
    // count this character.
    CharacterRegistry::RemoveFromRoleList(self);
    // This, the witness check and TakeCorpsePose read the knocked-out and alerted flags, so all
    // three must run before those flags are cleared below.
    ReportDeath();
    if (brain->IsOnSpecialTree()) NpcBrain::RemoveDroppedObject();
    // What a witness saw goes with it, unless it got to a call box first.
    if (state.IsAlerted()) {
        for (const CharacterPtr& seen : state.seenBodies) seen->state.SetDiscovered(false);
    }
    TakeCorpsePose();
    LeaveTargetCount();
    if (state.isPlayer) EndPlayersRun();

    statusEffects.clear();
    headOffset = {};
    state.SetOnRoute(false);
    state.SetDead(true);
    body.walker->SetEnabled(false);
    if (body.behaviour) body.behaviour->SetEnabled(false);
    state.vulnerable = false;
    state.SetKnockedOut(false);
    state.SetAlerted(false);
    state.SetReporting(false);
    state.SetAgitated(false);
    state.SetEffectMarked(false);

    if (state.flaggedTarget) SettleResponderDeath();
    CharacterRegistry::RemoveFromPerception(self);
    // Only a corpse marked as removed is taken away, after a random wait of 200 frames up to about
    // 350.
    if (state.IsCorpseRemoved()) {
        const auto removeCorpse = [this] {
            // The character may have been despawned during the wait, for instance by a restart.
            if (!despawned) CharacterRegistry::UnlinkCharacter(shared_from_this());
        };
        Scheduler::CallAfterFrames(Random::Range(kMinCorpseFrames, kCorpseFramesLimit), "RemoveCorpse",
                                   {this, removeCorpse});
    }
    if (body.noticeMarker) body.noticeMarker->Object().SetActive(false);
    if (body.roomOverlay) body.roomOverlay->Object().SetActive(false);
    SetEffectVisible(false);
    if (speechBubble) speechBubble->Hide();
}

// The tests are independent, so one death can report several events on top of CharacterKilled.
void Character::ReportDeath() {
    if (state.IsKnockedOut()) Report(StatEvent::KnockedOutKilled);
    if (state.IsAlerted()) Report(StatEvent::AlertedKilled);
    if (body.bodyObject->Name().find(kMarkedModel) != std::string::npos) Report(StatEvent::MarkedModelKilled);
}

// A body that is already down settles at once. One that was standing plays Fall and settles when
// the clip ends; without a Fall clip it goes straight to Lying, and no leak is started.
void Character::TakeCorpsePose() {
    if (state.IsKnockedOut() || state.IsIncapacitated()) {
        SettleCorpse();
    } else if (HasAnimation(CharacterAnimation::Fall)) {
        PlayAnimation(CharacterAnimation::Fall);
        body.animator->onCompleted = {this, &Character::SettleCorpse};
    } else {
        PlayAnimation(CharacterAnimation::Lying);
    }
}

void Character::SettleCorpse() {
    // The Fall clip can end after Despawn has cleared the body.
    if (!body.animator) return;
    PlayAnimation(CharacterAnimation::Lying);
    if (!state.noBody && !skin->IsSwapped()) PlayDropEffect();
    // Dropped so that the end of the Lying clip does not settle the corpse again.
    body.animator->onCompleted = nullptr;
}

void Character::PlayDropEffect() {
    if (!body.particlesDrop) return;
    // The heading is the x part of the body's first axis, and its sign mirrors the leak to the
    // side where the head lies. A random -12 gives x = -12 for a heading of 1, and x = 12 for a
    // heading of -1.
    const float heading = body.bodyObject->WorldPlacement().axes[0].x;
    GameObjectUtil::SetX(body.particlesDrop->Object(), Space::Local,
                         heading * Random::Range(kLeakFarthest, kLeakNearest));
    body.particlesDrop->Play();
}

void Character::LeaveTargetCount() {
    if (!params.IsCountedTarget()) return;
    // Clearing the mark first makes the count drop once, even when Die is followed by Despawn.
    // While the level is being cleared the mark goes, but the total is left alone.
    params.SetCountedTarget(false);
    if (!CharacterRegistry::IsClearingLevel()) CharacterRegistry::ChangeTargetsRemaining(-1);
}

void Character::EndPlayersRun() {
    // A restart within the delay despawns this player, and must not be lost along with it.
    const auto loseLevel = [this] {
        if (!despawned) LevelSession::Instance().SetEndState(EndState::Killed);
    };
    Scheduler::CallAfterFrames(kLossDelayFrames, "PlayerKilled", {this, loseLevel});
    // Control ends at once, though the loss itself is declared only after the 60 frames.
    LevelSession::Instance().inputEnabled = false;
    MobileSettings::SetTouchControlsActive(false);
    TapToMove::Recenter();
    LevelSession::Instance().FlashScreen();
    Report(StatEvent::PlayerKilled);
}

void Character::SettleResponderDeath() {
    LevelSession& session = LevelSession::Instance();
    const CharacterPtr player = CharacterRegistry::GetPlayer();
    LevelSession::AddScoreFromTarget(kResponderScore, displayName);
    ObjectiveManager::Instance().Progress(objective_keys::kFlaggedTargetKilled);
    Report(StatEvent::FlaggedTargetKilled);

    // A player who has been taken down stays down, whether or not the Warden had shouldered the catch yet.
    const bool carriesPlayer = player && state.GetLinkedCharacter() == player;
    // IsPlayerLeftDown rejects a player who has a holder, so the carried player needs a test of
    // its own, made before ReleaseCarried breaks the link.
    if (carriesPlayer || IsPlayerLeftDown()) session.SetEndState(EndState::Killed);
    if (state.GetLinkedCharacter()) brain->ReleaseCarried();

    if (CharacterRegistry::GetRoleList(CharacterRole::Responder)->empty()) {
        // With no Warden left the arrest is off, and a unit stopped for it would stand frozen for good.
        ReleaseSuspect();
        if (!CharacterRegistry::AnyWithCondition12()) DropSuspect();
    }
    // Undoes an earlier input lock for a player who is still up. If input is already on, nothing
    // happens, so a player who is steering by touch is not recentred.
    if (player && !player->state.IsDead() && !player->state.IsKnockedOut() && !session.inputEnabled) {
        TapToMove::Recenter();
        session.inputEnabled = true;
        MobileSettings::SetTouchControlsActive(true);
    }
}

void Character::KnockOut() {
    state.SetKnockedOut(true);
    state.SetAlerted(false);
    SetEffectVisible(false);
    if (state.isPlayer) {
        LevelSession::Instance().inputEnabled = false;
        TouchInputState::Reset();
        TapToMove::Recenter();
    }
    // Has to follow SetKnockedOut, because the room effects treat a knocked-out character as lying
    // down unless someone holds it.
    ApplyRoomEffects();
}

void Character::Recover() {
    if (despawned || state.IsDead() || state.IsOutOfPlay()) return;
    if (state.isPlayer && LevelSession::Instance().lostInputLock) return;
    body.walker->speed = params.GetWalkSpeed();
    state.SetKnockedOut(false);
    state.SetAgitated(false);
    // Without a GetUp clip, or on the player's shoulder, there is no clip to wait for and control
    // returns at once. Otherwise the flags are already clear while the clip plays, but control
    // waits for FinishGettingUp.
    if (!HasAnimation(CharacterAnimation::GetUp) || CharacterConditions::Check(*this, ConditionCode::CarriedByPlayer)) {
        ResumeControl();
        return;
    }
    PlayAnimation(CharacterAnimation::GetUp);
    body.animator->onCompleted = {this, &Character::FinishGettingUp};
}

void Character::FinishGettingUp() {
    if (!body.animator) return;
    // Removed before Idle starts, or the end of that clip would lead back here.
    body.animator->onCompleted = nullptr;
    ResumeControl();
    PlayAnimation(CharacterAnimation::Idle);
}

// The player gets input back and an NPC goes on with its tree; an NPC that was despawned meanwhile
// has no brain and is passed over.
void Character::ResumeControl() {
    if (state.isPlayer) {
        LevelSession::Instance().inputEnabled = true;
    } else if (brain) {
        brain->ResumeCurrentTree();
    }
}

void Character::ShakeOffExhaustion() {
    PlayAnimation(CharacterAnimation::Recover);
    shakingOffExhaustion = true;
    if (body.animator) body.animator->onCompleted = {this, &Character::LiftEffectLock};
}

void Character::LiftEffectLock() {
    shakingOffExhaustion = false;
    state.SetEffectLocked(false);
    // If the clip was cut short, the next one may already have set its own completion callback, so
    // only this one is removed.
    if (body.animator && body.animator->onCompleted == Callback{this, &Character::LiftEffectLock}) {
        body.animator->onCompleted = nullptr;
    }
}

// Follows the links from carrier to carried and stops at the first character seen before. Two
// characters linked to each other are therefore handled once each instead of going round forever.
void Character::ApplyRoomEffects() {
    std::vector<Character*> visited;
    for (Character* next = this; next && std::find(visited.begin(), visited.end(), next) == visited.end();
         next = next->state.GetLinkedCharacter().get()) {
        visited.push_back(next);
        next->ApplyOwnRoomEffects();
    }
}

void Character::ApplyOwnRoomEffects() {
    if (!body.bodyObject) return;
    const bool special = LevelMap::IsSpecialRoom(GetRoom());
    Trace("feels the room");
    AudioManager& audio = AudioManager::Instance();
    if (state.isPlayer && special) {
        audio.Play(sounds::kRoomSound, SoundCategory::Effects, Playback::Loop);
        audio.PlayAt(sounds::kRoomSound, body.bodyObject, GetPosition());
    } else if (state.isPlayer) {
        // The room sound loops until it is stopped, so a call for the player in an ordinary room
        // is what ends it.
        audio.Stop(sounds::kRoomSound);
    }

    const bool liesThere = !state.GetHolder() && (state.IsIncapacitated() || state.IsKnockedOut() || state.IsDead());
    // The overlay is for characters that are up or being held; one that lies in the room gets the
    // status effect below instead.
    body.roomOverlay->Object().SetActive(special && !liesThere);
    if (liesThere) {
        // Added in ordinary rooms too; the flag set next records whether this room is a special
        // one.
        StatusEffects::Add(shared_from_this(), StatusEffectId::SpecialRoomDeath);
        state.SetInSpecialRoom(special);
    }
}

void Character::Despawn() {
    // The flag is set before any other work, so a call that comes back here while passengers or
    // lists are being dealt with returns immediately.
    if (std::exchange(despawned, true)) return;
    // Keeps the object alive to the end of the method, even if the lists below held the last other
    // reference.
    const CharacterPtr self = shared_from_this();
    CharacterRegistry::RemoveTicked(self);
    CharacterRegistry::RemoveFromPerception(self);
    Scheduler::RemoveCharacterTick({this, &Character::Tick});
    CharacterRegistry::RemoveFromRoleList(self);
    LeaveTargetCount();
    // Needs mainSprite, so it must run before the sprite is cleared and the body destroyed.
    DespawnPassengers();
    if (state.flaggedTarget) EndResponse();
    // Clearing the level despawns the player too, and that must not count as a loss.
    if (state.isPlayer && !CharacterRegistry::IsClearingLevel()) {
        if (state.IsDead()) LevelSession::Instance().SetEndState(EndState::Killed);
        if (state.IsOutOfPlay()) LevelSession::Instance().SetEndState(EndState::TakenAway);
    }

    // Or every visitor would take a standing spot away with it.
    if (carriedItem && carriedItem->GetHolder() == self) ItemRegistry::ReleaseItem(self, carriedItem);
    body.mainSprite = nullptr;
    // Also its holder and whom it saw: a Warden and the player it took away hold on to each other, and would
    // never be freed.
    state.ForgetOthers();
    if (brain) brain->Release();
    brain = nullptr;
    actions->DisposeAll();
    if (speechBubble) speechBubble->Hide();
    // Destroy needs the reference that Clear then drops, so the order matters.
    GameObjectUtil::Destroy(body.bodyObject);
    body.Clear();
}

void Character::DespawnPassengers() {
    if (!body.mainSprite) return;
    // A vanished carrier's figure is inactive, and what it holds goes down with it all the same.
    constexpr auto kEverything = GameObject::Search::IncludeInactive;
    // The search starts at the figure, below the body, so it finds what hangs on the figure and
    // not this character's own brain on the body.
    const GameObject& figure = body.mainSprite->Object();
    for (const Ref<NpcBrain>& passenger : figure.GetComponentsInChildren<NpcBrain>(kEverything)) {
        CharacterRegistry::UnlinkCharacter(passenger->character);
    }
    for (const Ref<UsableObject>& object : figure.GetComponentsInChildren<UsableObject>(kEverything)) {
        UsableObjectFactory::GetInstance().Remove(object);
    }
}

void Character::EndResponse() {
    LevelSession& session = LevelSession::Instance();
    const CharacterPtr player = CharacterRegistry::GetPlayer();
    // The alert level rises only when the alert was about the player; a response to anything else
    // just ends.
    if (player && session.alertSource == player) {
        CharacterRegistry::RaiseAlertLevel();
        // The Phantom is "discovered" like a wreck when seen, and is forgotten when the Warden goes.
        if (player->state.playMode == PlayMode::Phantom) {
            std::erase(session.GetTargets(), player);
            player->state.SetDiscovered(false);
        }
    }
    // Comes after the test above, which still needs the alert source.
    LevelSession::ClearAlert();
    // A Warden that was called away between the take-down and the lift leaves nobody to end the level.
    if (!CharacterRegistry::IsClearingLevel() && !CharacterRegistry::FindActiveRole2() && IsPlayerLeftDown()) {
        session.SetEndState(EndState::TakenAway);
    }
}
