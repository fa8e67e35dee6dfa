/*
 * Carries out one configured step on the members of a list. Some steps last a while and report
 * back through a callback to Finish; the others are done inside RunAtOnce, after which ActOn calls
 * Finish itself. The flag `done` links the two paths: OnStart clears it, Finish raises it and
 * OnUpdate polls it. There is one flag for the whole list, so the first member to finish ends the
 * step for the group while others may still be busy.
 */
#include "npc/tasks/script_step_task.h"

#include <fmt/core.h>

#include "characters/character.h"
#include "characters/character_registry.h"
#include "foundation/localized_text.h"
#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "session/level_session.h"

namespace {

constexpr int kKnockOutFrames = 200;
constexpr int kBonusScore = 100;
constexpr Vec3 kHalfTurn{0, 0, 180};
const TextKey kBonusCaption{"npc.bonus"};

}  // namespace

// Needs a character with a body object, since both are used without a check. Nothing is freed
// here, so the pointers that others hold to the character stay usable.
void HideBody(const CharacterPtr& character) {
    CharacterRegistry::SetCharacterCollider(character, false);
    character->body.bodyObject->SetActive(false);
}

void ScriptStepTask::Declare(Settings& settings) {
    settings.Add("step", step);
    NpcListTask::Declare(settings);
}

void ScriptStepTask::OnAwake() {
    NpcListTask::OnAwake();
    // Looked up once. It stays empty if the tree's object has no brain, which Take checks for.
    ownBrain = Object().GetComponent<NpcBrain>();
}

void ScriptStepTask::OnStart() {
    // Cleared before the base class starts, because a step that finishes during that call would
    // otherwise have its finish wiped out.
    done = false;
    NpcListTask::OnStart();
}

void ScriptStepTask::ActOn(NpcBrain& member) {
    // Each member gets the same callback, bound to the task and not to the member. A second report
    // just sets the flag again.
    const Callback finish{this, &ScriptStepTask::Finish};
    switch (step) {
        case ScriptStep::LieDown: member.LieDown(finish); break;
        case ScriptStep::WalkToTarget: member.character->MoveToTarget(finish, WalkMode::GoTo); break;
        case ScriptStep::TakeDownAlertSource: member.TakeDownAlertSource(finish); break;
        case ScriptStep::TakeCharacter: Take(member); break;
        // No callback is handed out and Finish is not called, so `done` stays false.
        case ScriptStep::Wait:
        case ScriptStep::WaitAlt: break;
        // Pass and PassAlt land here too. RunAtOnce has no case for them, so they finish having
        // done nothing.
        default: RunAtOnce(member); Finish();
    }
}

void ScriptStepTask::Take(NpcBrain& member) {
    // A brain cannot carry its own character. With a list of the tree's own character and one
    // other, the first takes the path below and finishes at once, so the task may succeed while
    // the other is still being picked up.
    if (ownBrain && ownBrain.Get() != &member) {
        ownBrain->TakeCharacter({this, &ScriptStepTask::Finish}, member.character);
        return;
    }
    Log::Info("{}: there is nobody else to do the carrying", Object().Name());
    // Finishing anyway lets the tree move on; otherwise a list holding just the tree's own
    // character would wait for a callback that was not handed out.
    Finish();
}

void ScriptStepTask::RunAtOnce(NpcBrain& member) const {
    // A copy, since removal from the level takes the brain's away.
    const CharacterPtr character = member.character;
    GameObject& body = member.Object();
    switch (step) {
        case ScriptStep::RaiseAlarm: member.RaiseAlarm(); break;
        case ScriptStep::Trace: member.TraceStep(); break;
        case ScriptStep::Perceive: member.Perceive(); break;
        case ScriptStep::EnablePerception: character->state.SetOnRoute(true); break;
        case ScriptStep::Apprehend: member.Apprehend(); break;
        case ScriptStep::AnimateAlertSource: member.AnimateAlertSource(); break;
        case ScriptStep::Unlink:
        case ScriptStep::Remove: member.Unlink(); break;
        case ScriptStep::ShowMarker: character->SetMarkerVisible(true); break;
        case ScriptStep::HideMarker: character->SetMarkerVisible(false); break;
        // Relative to the present rotation, so running it twice brings the body back to where it
        // was. FaceRight and FaceLeft set absolute angles, and repeating them changes nothing.
        case ScriptStep::TurnRound: body.SetLocalRotation(body.LocalRotation() * FromEuler(kHalfTurn)); break;
        case ScriptStep::FaceRight: body.SetLocalEulerAngles({}); break;
        case ScriptStep::FaceLeft: body.SetLocalEulerAngles(kHalfTurn); break;
        case ScriptStep::FaceAlertSource: {
            // The level may have no alert source. The trace then shows 0, and FaceTowards is
            // handed the empty pointer as it is.
            const CharacterPtr& source = LevelSession::Instance().alertSource;
            if (character->IsTracing()) character->Trace(fmt::format("faces {}", source ? source->GetBodyId() : 0));
            member.FaceTowards(source);
            break;
        }
        case ScriptStep::ReleaseCarried: member.ReleaseCarried(); break;
        case ScriptStep::KnockOut: member.KnockOutFor(kKnockOutFrames); break;
        case ScriptStep::ClaimNearestBody: member.ClaimNearestBody(); break;
        case ScriptStep::DropObject: member.DropObject(); break;
        case ScriptStep::RemoveDroppedObject: NpcBrain::RemoveDroppedObject(); break;
        case ScriptStep::Hide: HideBody(character); break;
        case ScriptStep::Die:
            character->Die();
            character->state.objectVictim = true;
            break;
        case ScriptStep::JumpToFarWaypoint: CharacterRegistry::PlaceNearWaypoints(member); break;
        case ScriptStep::ApplyRoomEffects: character->ApplyRoomEffects(); break;
        case ScriptStep::Cancel:
            character->Trace("Drops what it was doing");
            member.CancelAction(CarriedItem::Release);
            break;
        // Like Cancel, but the tree is paused as well, after the action has been cancelled.
        case ScriptStep::CancelAndPause:
            character->Trace("Drops what it was doing and stands by");
            member.CancelAction(CarriedItem::Release);
            Character::PauseTree(member.behavior);
            break;
        case ScriptStep::ReportSelf: member.ReportSelf(); break;
        case ScriptStep::AwardBonus:
            // Runs for each member, so a list of three asks for the 100 points three times.
            LevelSession::AddScoreFromTarget(kBonusScore, LocalizedText::Get(kBonusCaption));
            break;
        default: break;
    }
}
