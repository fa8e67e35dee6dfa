// The actions that trees and level objects ask of a character.

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "foundation/scene_names.h"
#include "input/touch/camera_zoom.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/tap_to_move.h"
#include "npc/brain/npc_brain.h"
#include "objects/events/level_event_object.h"
#include "objects/events/level_event_registry.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween.h"
#include "session/level_session.h"

namespace {

/// With this many reported wrecks about, an alarm brings the bearers as well.
constexpr std::size_t kWrecksForBearers = 4;
constexpr float kArmsLength = 20;
constexpr float kMeterWhenCaught = 100;
constexpr float kStaggerStep = 10;
constexpr float kStaggerSeconds = 0.6F;

void PlayOrLieStill(Character& character, CharacterAnimation animation) {
    character.PlayAnimation(character.HasAnimation(animation) ? animation : CharacterAnimation::Lying);
}

void Fell(const CharacterPtr& suspect) {
    PlayOrLieStill(*suspect, CharacterAnimation::Fall);
    if (suspect->state.isPlayer) {
        LevelSession::Instance().FlashScreen();
        suspect->HidePlayerMarker();
        TapToMove::Recenter();
        CameraZoom::Reset();
    }
    AudioManager::Instance().Play(sounds::kDeathSound);
    NpcBrain::TakeOutOfPlay(suspect);
}

void StopPlayer(Character& player) {
    LevelSession& session = LevelSession::Instance();
    session.AlertNearbyCharacters();
    CharacterRegistry::HandleAllBodies();
    session.inputEnabled = false;
    MobileSettings::SetTouchControlsActive(false);
    player.params.AddMeter(kMeterWhenCaught);
    TapToMove::Recenter();
    if (MobileSettings::IsMobile()) Character::PauseTree(player.brain->behavior);
    player.SetEffectVisible(false);
    if (!player.state.IsKnockedOut()) player.PlayAnimation(CharacterAnimation::Idle);
    player.brain->ReleaseCarried();
}

void StopNpc(NpcBrain& suspect) {
    Character::PauseTree(suspect.behavior);
    suspect.CancelAction(CarriedItem::Release);
    // Or the next wreck it saw would send it running out of the arrest. Its tree switches this back on.
    suspect.character->state.SetOnRoute(false);
    suspect.PlayCaughtAnimation();
}

}  // namespace

void NpcBrain::RaiseAlarm() {
    CharacterState& state = character->state;
    LevelSession& session = LevelSession::Instance();
    state.SetAlerted(false);
    state.SetOnRoute(true);
    AudioManager::Instance().Play(sounds::kSound046);
    session.AddTargets(std::exchange(state.seenBodies, {}));

    if (CharacterRegistry::FindActiveRole2()) {
        if (state.sightedCharacter != session.alertSource) {
            CharacterRegistry::GetInstance().Report(std::exchange(state.sightedCharacter, nullptr));
        }
        return;
    }
    CharacterRegistry::GetInstance().Report(state.sightedCharacter);
    session.RebuildTargets();
    if (const auto van =
            LevelEventRegistry::GetInstance().StartRandom(event_categories::kAlarm, {CharacterRole::Responder})) {
        van->SetDeparture(DepartureRule::AllDone);
    }
    if (session.GetTargets().size() >= kWrecksForBearers) LevelSession::RequestKindObjects();
}

void NpcBrain::ReportSelf() {
    CharacterRegistry::GetInstance().Report(character);
}

void NpcBrain::TraceStep() {
    character->Trace("Script step");
}

void NpcBrain::LieDown(const Callback& completion) {
    character->state.SetHandled(true);
    CharacterRegistry::SetCharacterCollider(character, false);
    PlayOrLieStill(*character, CharacterAnimation::Covered);
    completion();
}

void NpcBrain::Apprehend() {
    character->Trace("Apprehends");
    const CharacterPtr suspect = LevelSession::Instance().alertSource;
    if (!suspect || !suspect->brain) return;
    const Vec3 spot = suspect->state.noBody ? suspect->GetPosition() : FindFreeSpotBeside(suspect->GetHeadPosition());
    CharacterRegistry::GiveItemAt(character, spot.x, spot.y);
    if (!suspect->state.isPlayer) {
        StopNpc(*suspect->brain);
    } else if (!LevelSession::Instance().completed) {
        StopPlayer(*suspect);
    }
}

Vec3 NpcBrain::FindFreeSpotBeside(Vec3 position) {
    for (const float side : {-kArmsLength, kArmsLength}) {
        const Vec3 spot = position + Vec3(side, 0, 0);
        if (!Physics::AnyInCircle(spot, kArmsLength, layers::kObstaclesMask)) return spot;
    }
    return position;
}

void NpcBrain::PlayCaughtAnimation() {
    if (!character->state.noBody && !character->state.isPlayer) character->PlayAnimation(CharacterAnimation::Interact);
}

void NpcBrain::TakeDownAlertSource(const Callback& completion) {
    const CharacterPtr suspect = LevelSession::Instance().alertSource;
    FaceTowards(suspect);
    if (!suspect || suspect->state.IsKnockedOut()) {
        TakeOutOfPlay(suspect);
        completion();
        return;
    }
    character->PlayAnimation(CharacterAnimation::TakeDown);
    OnClipEvent([target = Ref<Character>(suspect.get())] {
        // A report in mid-swing may have named somebody who is nowhere near.
        const CharacterPtr source = LevelSession::Instance().alertSource;
        if (source && source.get() == target.Get() && !source->IsDespawned()) Fell(source);
    });
    OnClipEnd(completion);
}

void NpcBrain::TakeOutOfPlay(const CharacterPtr& target) {
    if (!target) return;
    target->state.SetReporting(false);
    target->state.SetAgitated(false);
    target->state.SetOutOfPlay(true);
    target->state.SetAlerted(false);
    target->ClearAnimationCallbacks();
    if (target->params.IsCountedTarget()) {
        target->params.SetCountedTarget(false);
        CharacterRegistry::ChangeTargetsRemaining(-1);
    }
}

void NpcBrain::AnimateAlertSource() {
    const CharacterPtr& source = LevelSession::Instance().alertSource;
    if (source && !source->IsDespawned()) source->PlayAnimation(CharacterAnimation::CarriedAlong);
}

void NpcBrain::Unlink() {
    CharacterRegistry::UnlinkCharacter(character);
}

void NpcBrain::ClaimNearestBody() {
    character->Trace("Looks for a wreck");
    CharacterList& wrecks = LevelSession::Instance().GetTargets();
    CharacterPtr nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const CharacterPtr& wreck : wrecks) {
        if (wreck->IsDespawned() || !CharacterConditions::Check(wreck, ConditionCode::DiscoveredBody)) continue;
        const float distance = glm::distance(character->GetPosition(), wreck->GetPosition());
        if (distance < nearestDistance) {
            nearest = wreck;
            nearestDistance = distance;
        }
    }
    if (character->IsTracing()) character->Trace(nearest ? "Claims " + nearest->body.bodyObject->Name() : "Finds none");
    if (!nearest) {
        character->SetCarriedItem(nullptr);
        return;
    }
    std::erase(wrecks, nearest);
    CharacterRegistry::TryGiveItem(character, nearest->body.bodyObject, {.allowBlocked = true});
}

void NpcBrain::Stagger(const Delegate<void(NpcBrain&)>& completion) {
    if (character->state.noBody || character->state.objectVictim) return;
    character->PlayAnimation(CharacterAnimation::Walk);
    const Vec3 step{character->state.facingLeft ? -kStaggerStep : kStaggerStep, 0, 0};
    Tween::To(Tweened::Position(Object()), Object().Position() + step, kStaggerSeconds)
        .With(Ease::Linear)
        .OnComplete({this, [this, completion] { completion(*this); }});
}

void NpcBrain::PlayUseAnimation(const Callback& completion, const Callback& atEvent, Vec2 destination) {
    LevelSession::Instance().inputEnabled = false;
    character->PlayAnimation(CharacterAnimation::UsePassage);
    const auto pass = [this, atEvent, destination] {
        character->SetPosition(destination.x, destination.y, 0);
        atEvent();
    };
    OnClipEvent({this, pass});
    OnClipEnd([completion] {
        completion();
        LevelSession::Instance().inputEnabled = true;
    });
}
