/*
 * Implements objects that act on the level's characters, rooms or objectives instead of killing.
 * One sends a limited crowd to itself, one runs a room command from a timer, one reports progress
 * while briefly alerting the player, and one does its work during Init.
 */
#include "objects/kinds/level_switches.h"

#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/rooms/level_map.h"
#include "input/player/player_controller.h"
#include "npc/stimuli/stimulus.h"
#include "platform/core/log.h"
#include "session/objectives/objective_keys.h"
#include "session/objectives/objective_manager.h"

namespace {

const TextKey kUnveilTitle{"object.oil_fountain"};
const TextKey kPhoneTitle{"object.hotline"};

constexpr int kMaxSummoned = 10;
constexpr int kRoomSwitchFrames = 10;
constexpr int kGuiltyFrames = 50;

void SetPlayerAlerted(bool alerted) {
    // The player is looked up on each call, so a delayed call does nothing if there is no player
    // by then.
    if (const CharacterPtr& player = CharacterRegistry::GetPlayer()) player->state.SetAlerted(alerted);
}

}  // namespace

void CrowdSummoner::Init(GameObject& object) {
    UsableObject::Init(object);
    Show(idleChild);
    Hide(focusChild);
    ScheduleRefresh();
    SetHintClip(HintClip::Usable);
    FormatTitle(kUnveilTitle);
}

void CrowdSummoner::Use() {
    UsableObject::Use();
    Hide(idleChild, focusChild);
    // This is a copy, so removing the unsuitable characters leaves the registry's own list as it
    // was.
    CharacterList eligible = CharacterRegistry::GetAllCharacters();
    std::erase_if(eligible, [](const CharacterPtr& character) { return !IsEligible(character); });
    // At most 10 of the eligible characters are chosen; with fewer, the limit has no effect.
    SelectCharacters(*this, NpcTreeId::Summoned, 0, std::move(eligible), kMaxSummoned);
}

bool CrowdSummoner::IsEligible(const CharacterPtr& character) {
    const CharacterState& state = character->state;
    return !state.isPlayer && !state.IsAlerted() && !state.nonTarget && !state.flaggedTarget && !state.IsDead();
}

void RoomSwitch::Init(GameObject& object) {
    UsableObject::Init(object);
    Show(idleChild);
    Hide(focusChild);
    // The timer calls Use by itself 10 frames after Init, so the switch works without the player.
    Schedule(kRoomSwitchFrames, {this, &RoomSwitch::Use}, Repeat::No);
}

void RoomSwitch::Use() {
    UsableObject::Use();
    Show(idleChild, usedChild);
    Hide(focusChild);
    LevelMap::RunRoomCommand(RoomCommandKind::FetchOneEach, {LevelMap::FindRoomAt(GetEmitPoint())});
}

void ObjectiveSwitch::Init(GameObject& object) {
    UsableObject::Init(object);
    FormatTitle(kPhoneTitle);
}

void ObjectiveSwitch::Use() {
    UsableObject::Use();
    Hide(focusChild);
    // The three queued steps keep the player alerted for 50 frames. Progress and the sound below
    // are not queued and do not wait for them.
    pulseQueue.Enqueue({this, [] { SetPlayerAlerted(true); }});
    pulseQueue.EnqueueWait(kGuiltyFrames);
    pulseQueue.Enqueue({this, [] { SetPlayerAlerted(false); }});
    ObjectiveManager::Instance().Progress(objective_keys::kHidden);
    PlaySound(sounds::kSound077);
}

void FinaleStarter::Init(GameObject& object) {
    UsableObject::Init(object);
    // Never sent out: it only powers the Wrecker up.
    SetStimulus(StimulusType::Strike).Radius = 0;
    SetVisualActive(true);
    // The player's locked animation starts as soon as the object is set up, with no use needed.
    if (const CharacterPtr& player = CharacterRegistry::GetPlayer()) {
        player->body.bodyObject->GetComponent<PlayerController>()->StartLockedAnimation();
    }
    Log::Info("Overdrive is engaged");
}
