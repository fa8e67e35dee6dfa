// What an NPC sees, and whom it tells.

#include "audio/audio_manager.h"
#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "foundation/line_of_sight.h"
#include "foundation/scene_names.h"
#include "npc/brain/npc_brain.h"
#include "npc/trees/tree_names.h"
#include "objects/events/level_event_registry.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "session/achievements/achievement_manager.h"
#include "session/level_session.h"

namespace {

constexpr int kMeterPerSighting = 30;
// The starting bound of FindNearestTo, and exclusive: a head exactly 35 away from the wreck is not
// at it.
constexpr float kAtTheBody = 35;
constexpr int kSearchDelayLimit = 100;

constexpr float kAssistantRange = 40;
// Counts candidates, before chance decides who of them goes.
constexpr std::size_t kMostAssistants = 6;
/// Nobody is brave in a smaller group.
constexpr std::size_t kFewestAssistants = 3;
constexpr int kFramesBetweenAssistants = 15;

constexpr Color kPlayerRayColor{1, 0, 0};

/// Lets rays pass through some characters for as long as it exists.
class ClearedView {
public:
    // Keeps its own list of those it cleared, so the destructor restores the same characters even
    // if the test would answer differently by then.
    template <class Test>
    ClearedView(const CharacterList& characters, const Test& isInTheWay) {
        std::copy_if(characters.begin(), characters.end(), std::back_inserter(cleared), isInTheWay);
        for (const CharacterPtr& character : cleared) CharacterRegistry::SetCharacterCollider(character, false);
    }
    // Switches on each listed collider without knowing how it was before, so the list should hold
    // only characters whose colliders were on.
    ~ClearedView() {
        for (const CharacterPtr& character : cleared) CharacterRegistry::SetCharacterCollider(character, true);
    }
    // A copy would switch the colliders back on when it died, while the first view still needed
    // them off.
    ClearedView(const ClearedView&) = delete;
    ClearedView& operator=(const ClearedView&) = delete;

private:
    CharacterList cleared;
};

// The ray runs from head to head. A concealed character is unseen however clear the line is.
bool CanSee(const Character& viewer, const Character& other) {
    return !other.state.IsConcealed() && LineOfSight::CanSee(other.body.bodyObject, layers::kSightMask,
                                                             viewer.GetHeadPosition(), other.GetHeadPosition());
}

CharacterList LookAround(const CharacterPtr& viewer, ConditionCode code) {
    return CharacterRegistry::GetCharactersInRadius(viewer, code, {.lineOfSight = true, .facing = true},
                                                    layers::kCharactersMask, viewer->params.GetSightRadius());
}

// Everybody but the player is made transparent, so a crowd cannot hide the player. The view lasts
// until the function returns and thus covers each ray of the search.
CharacterPtr FindPlayerAmong(const Character& viewer, const CharacterList& around) {
    const ClearedView view(around, [](const CharacterPtr& other) { return !other->state.isPlayer; });
    LineOfSight::SetDebugColor(kPlayerRayColor);
    const auto player = std::ranges::find_if(around, [&](const CharacterPtr& other) {
        return other->state.isPlayer && CharacterConditions::Check(other, ConditionCode::Present) &&
               CanSee(viewer, *other);
    });
    LineOfSight::SetDebugColor(LineOfSight::kDefaultDebugColor);
    return player == around.end() ? nullptr : *player;
}

// Here only those who fail the Present check are transparent; the others keep their colliders
// during the rays.
CharacterPtr FindNearestTo(Vec2 wreck, const Character& viewer, const CharacterList& around) {
    const ClearedView view(
        around, [](const CharacterPtr& other) { return !CharacterConditions::Check(other, ConditionCode::Present); });
    CharacterPtr nearest;
    float nearestDistance = kAtTheBody;
    for (const CharacterPtr& other : around) {
        const float distance = FlatDistance(wreck, other->GetHeadPosition());
        // The bound shrinks with each find. With heads at 30, 20 and 25 from the wreck, 30 beats
        // 35, 20 beats 30, and 25 is passed over. At equal distance the first one found stays. The
        // ray comes last, so it is cast only for those who could win.
        if (distance < nearestDistance && CharacterConditions::Check(other, ConditionCode::Suspect) &&
            CanSee(viewer, *other)) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Decides in ReactToSighting and NoticeCharacter whether this character raises the alarm itself or
// joins what is already going on.
bool IsAlarmUnderWay() {
    return CharacterRegistry::FindActiveRole2() || LevelEventRegistry::GetInstance().IsCategory0Busy() ||
           CharacterRegistry::AnyWithCondition12();
}

void PointAt(Character& viewer, const Character& seen) {
    if (seen.GetSprite()) viewer.NoticeObject(seen.GetSprite()->Object());
}

}  // namespace

// One pass of looking around: it rebuilds the list of seen wrecks, reacts to them according to the
// character's flags, and then looks for a player in Phantom mode.
void NpcBrain::Perceive() {
    if (!CharacterConditions::Check(character, ConditionCode::CanPerceive)) return;
    CharacterState& state = character->state;
    const CharacterPtr player = CharacterRegistry::GetPlayer();
    // A body that the player carries hidden raises no suspicion. ApplyProfile sets that flag for
    // the Auditor mode.
    const CharacterPtr passedOffAsLuggage =
        player && player->state.IsCarriedBodyHidden() ? player->state.GetLinkedCharacter() : nullptr;

    // The list holds the wrecks of this pass only; without the clearing, wrecks now out of sight
    // would be reacted to again.
    state.seenBodies.clear();
    for (const CharacterPtr& wreck : LookAround(character, ConditionCode::UnhandledBody)) {
        if (!wreck->state.IsEngaged() && wreck != passedOffAsLuggage) AddSeen(wreck);
    }
    // Set for the Responder role. Such a character reports wrecks and suspects and keeps its tree,
    // while the others break off what they do in ReactToSighting.
    if (state.flaggedTarget) {
        WatchWrecksAsResponder();
    } else if (!state.isPlayer && !state.seenBodies.empty()) {
        ReactToSighting(state.seenBodies);
    }

    // The Phantom is alarming in itself.
    if (state.nonTarget || !player || player->state.playMode != PlayMode::Phantom || player->state.IsConcealed())
        return;
    const CharacterList seen = LookAround(character, ConditionCode::Suspect);
    if (std::ranges::find(seen, player) != seen.end()) NoticeCharacter(player);
}

void NpcBrain::AddSeen(const CharacterPtr& seen) {
    character->state.seenBodies.push_back(seen);
}

void NpcBrain::WatchWrecksAsResponder() {
    for (const CharacterPtr& wreck : character->state.seenBodies) {
        // Only the player counts as a suspect here. If somebody else stands at the wreck, the else
        // branch runs as if nobody had been found.
        if (const CharacterPtr suspect = FindVisibleCharacter(wreck); suspect && suspect->state.isPlayer) {
            CharacterRegistry::GetInstance().Report(suspect);
            PointAt(*character, *suspect);
        } else {
            if (!wreck->state.IsDiscovered()) PointAt(*character, *wreck);
            LevelSession::Instance().AddTarget(wreck);
        }
    }
}

// Searches twice over the same circle: the player in sight wins even if somebody else stands
// nearer to the wreck. The result is also kept in sightedCharacter.
CharacterPtr NpcBrain::FindVisibleCharacter(const CharacterPtr& seenBody) {
    character->Trace("Looks for a suspect");
    // A victim of an object has no culprit to look for, unless somebody is holding the body.
    if (seenBody->state.objectVictim && !seenBody->state.GetHolder()) return nullptr;

    const Vec2 wreck = seenBody->GetHeadPosition();
    CharacterList around;
    // The circle lies around the wreck, not around the viewer, though its radius is the viewer's
    // hearing radius.
    for (const auto& hit :
         Physics::OverlapCircle(wreck, character->params.GetHearingRadius(), layers::kCharactersMask)) {
        const CharacterPtr& other = CharacterRegistry::FindByObject(hit->Object());
        if (other && other != character) around.push_back(other);
    }
    CharacterPtr suspect = FindPlayerAmong(*character, around);
    if (!suspect) suspect = FindNearestTo(wreck, *character, around);
    if (suspect) character->Trace(suspect->state.isPlayer ? "Sees the player" : "Sees somebody at the wreck");
    // Stored even when null, so a fruitless search clears the earlier sighting.
    character->state.sightedCharacter = suspect;
    return suspect;
}

// Handles one wreck per call, picked from those seen. It breaks off the current action, and then
// either accuses a suspect, raises the alarm, or joins one under way.
void NpcBrain::ReactToSighting(const CharacterList& seen) {
    character->Trace("Looks at what it saw");
    const CharacterPtr wreck = CharacterConditions::PickFromList(seen, ConditionCode::UnclaimedBody);
    if (!wreck) return;
    character->Trace("Sees a wreck");
    AchievementManager::Instance().ResetCounters(StatEvent::CharacterKilled);
    AchievementManager::Instance().ReportAmount(StatEvent::Unseen, -1);
    character->Trace("Looks at what it saw");

    CancelAction(CarriedItem::Release);
    character->PlayAnimation(CharacterAnimation::Idle);
    // From here on the tree stands still, so each path below has to lead to a tree switch, at once
    // or through ScheduleSearchTree.
    Character::PauseTree(behavior);
    Bark();

    // A wreck found earlier only sends the character searching: no suspect is sought and the meter
    // does not rise a second time.
    if (wreck->state.IsDiscovered()) {
        ScheduleSearchTree();
        return;
    }
    const CharacterPtr suspect = FindVisibleCharacter(wreck);
    PointAt(*character, *wreck);
    if (suspect) {
        NoticeCharacter(suspect);
        // Those who are not counted accuse nobody, and would be left standing with their tree stopped.
        if (character->state.nonTarget) ScheduleSearchTree();
    } else {
        if (IsAlarmUnderWay()) {
            CharacterRegistry::SayThrottled(character, alarmText, {});
            LevelSession::Instance().AddTarget(wreck);
            ScheduleSearchTree();
        } else {
            character->state.SetAlerted(true);
            StartAlarmTree();
        }
        // NoticeCharacter adds the same amount on the other branch, so for a counted character a
        // new wreck is worth 30 with or without a suspect.
        CharacterRegistry::AddToMeter(character, kMeterPerSighting);
    }
    // Marked last, for the check above: whoever sees this wreck next takes the short path.
    wreck->state.SetDiscovered(true);
}

// Does nothing for characters that are not counted, whatever they have seen. Otherwise the first
// to notice somebody raises the alarm, and later ones chase the suspect directly.
void NpcBrain::NoticeCharacter(const CharacterPtr& noticed) {
    if (!noticed || character->state.nonTarget) return;
    CharacterRegistry::AddToMeter(character, kMeterPerSighting);
    character->state.sightedCharacter = noticed;
    if (!IsAlarmUnderWay()) {
        if (noticed->GetSprite()) {
            PointAt(*character, *noticed);
            RecruitAssistants(noticed);
        }
        character->state.SetAlerted(true);
        StartAlarmTree();
    } else {
        PointAt(*character, *noticed);
        RecruitAssistants(noticed);
        StartChaseTree(noticed);
    }
}

void NpcBrain::StartAlarmTree() {
    Character::SwitchTreeById(this, NpcTreeId::Alarm);
    character->Trace("Raises the alarm");
}

void NpcBrain::StartChaseTree(const CharacterPtr& noticed) {
    Character::SwitchTreeById(this, NpcTreeId::Accuse);
    // Set after the switch, so that the value goes to the Accuse tree and not to the one it
    // replaces. Tasks expect a list, hence the list of one.
    behavior->SetVariableValue(tree_variables::kSuspect, NpcList{noticed->brain});
}

void NpcBrain::ScheduleSearchTree() {
    const auto search = [this] {
        Character::SwitchTreeById(this, NpcTreeId::Search);
        // Killed while it made up its mind: a wreck calls out to nobody.
        if (!character->state.IsDead()) Bark();
    };
    // Each character draws its own delay, so several who saw the same wreck need not set off
    // together.
    CallLater(Random::Range(1, kSearchDelayLimit), {this, search});
}

void NpcBrain::Bark() {
    AudioManager::Instance().Play(character->GetBarkSounds());
    AudioManager::Instance().PlayAt(character->GetBarkSounds(), nullptr, character->GetPosition());
}

// Gathers the first six fitting characters in registry order, which need not be the nearest six,
// and then lets chance decide for each of them.
void NpcBrain::RecruitAssistants(const CharacterPtr& noticed) {
    if (!noticed->body.bodyObject) return;
    CharacterList assistants;
    for (const CharacterPtr& other : CharacterRegistry::GetCharacterPlaces()) {
        if (other != noticed && other != character && assistants.size() < kMostAssistants &&
            CharacterConditions::Check(other, ConditionCode::Suspect) &&
            CharacterConditions::Check(other, ConditionCode::CanAssist) &&
            FlatDistance(noticed->GetPosition(), other->GetPosition()) < kAssistantRange) {
            assistants.push_back(other);
        }
    }
    int delay = 0;
    for (const CharacterPtr& assistant : assistants) {
        const bool willing = Random::Range(1, 4) >= 2;
        // The size is that of the whole group, not of the willing: two candidates send nobody,
        // while of three even a single willing one goes.
        if (!willing || assistants.size() < kFewestAssistants) continue;
        // Grows only for those who go. If the first and third of three are willing, they start
        // after 15 and 30 frames.
        delay += kFramesBetweenAssistants;
        ScheduleAssistant(assistant, noticed, delay);
    }
}

void NpcBrain::ScheduleAssistant(const CharacterPtr& assistant, const CharacterPtr& noticed, int delayFrames) {
    // Queued on the assistant's own brain, so the call lapses if the assistant is despawned first.
    assistant->brain->CallLater(delayFrames, [helper = assistant->brain, suspect = noticed->brain] {
        // The suspect may have been despawned during the delay; its brain then has no character
        // left to go after.
        if (!suspect || !suspect->character) return;
        Character::SwitchTreeById(helper, NpcTreeId::Assistant);
        helper->behavior->SetVariableValue(tree_variables::kSuspect, NpcList{suspect});
    });
}
