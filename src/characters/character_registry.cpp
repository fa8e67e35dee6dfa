/*
 * Owns the level's characters and the lists that decide who is ticked, who perceives and who fills
 * a role. InitLevel has to run before the first spawn, since it finds the parent object for the
 * bodies and sets the target count to zero. SpawnCharacter then builds each character, counts it
 * if it is a target and enters it in the table by body id. From there the scheduler drives effects
 * and perception, while reports, the meter and the target count feed the shared LevelSession.
 */
#include "characters/character_registry.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/effects/status_effects.h"
#include "foundation/game_object_util.h"
#include "foundation/localized_text.h"
#include "foundation/scene_names.h"
#include "foundation/scheduler.h"
#include "input/player/player_controller.h"
#include "npc/brain/npc_role_setup.h"
#include "npc/trees/npc_tree_table.h"
#include "platform/assets/resources.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "session/level_session.h"
#include "ui/hud/score_digits.h"

namespace {

const TextKey kAlarmText{"characters.alarm"};
constexpr std::string_view kPrefabFolder = "characters/";

constexpr int kAlertStep = 150;
constexpr int kMeterWarning = 80;
constexpr int kMeterFull = 100;

// Keeps each character in a list at most once, so that it isn't ticked twice in a pass. The order
// of joining is kept.
void AddOnce(CharacterList& list, const CharacterPtr& character) {
    if (std::find(list.begin(), list.end(), character) == list.end()) list.push_back(character);
}

/// The list may grow and shrink while it is walked.
void TickEach(const CharacterList& list, void (Character::*tick)()) {
    if (LevelSession::Instance().paused) return;
    // Walks by index and reads the size afresh each time, because a tick that adds a character may
    // reallocate the list and invalidate iterators. Characters added during the pass get their
    // tick in it too.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A copy: the tick may take the character out of the list.
        const CharacterPtr character = list[i];  // NOLINT(performance-unnecessary-copy-initialization)
        (*character.*tick)();
    }
}

bool CountsAsTarget(const CharacterState& state) {
    return state.IsActive() && !state.isPlayer && !state.IsInactive() && !state.nonTarget;
}

}  // namespace

CharacterRegistry::CharacterRegistry() {
    // Trees and walkers turn bodies after the character ticks have run, and nobody may be drawn askew.
    Engine::Current().EveryFrame(Phase::EndOfFrame, {this, &CharacterRegistry::KeepAllUpright});
}

// Clears the ties between characters, so that two that hold each other don't keep each other alive
// once the lists are gone.
CharacterRegistry::~CharacterRegistry() {
    for (const CharacterPtr& character : ticked) character->state.ForgetOthers();
}

CharacterRegistry& CharacterRegistry::GetInstance() {
    return Service<CharacterRegistry>();
}

// The level's scene must be loaded, as the parent for the bodies is looked up in it by name.
void CharacterRegistry::InitLevel() {
    CharacterRegistry& self = GetInstance();
    NpcTreeTable::Load();
    const Ref<GameObject> levelRoot = GameObjectUtil::FindChild(GameObject::Find(names::kSceneRoot), names::kLevelRoot);
    self.characterParent =
        GameObjectUtil::FindChild(GameObjectUtil::FindChild(levelRoot, names::kLayout), names::kLayoutCharacters);
    self.targetsRemaining = 0;
    self.alarmText = LocalizedText::Get(kAlarmText);
    Scheduler::AddSecondaryTick({&self, &CharacterRegistry::TickEffects});
    Scheduler::AddSecondaryTick({&self, &CharacterRegistry::TickPerception});
}

void CharacterRegistry::TickEffects() {
    TickEach(ticked, &Character::TickEffects);
}

void CharacterRegistry::TickPerception() {
    TickEach(perceiving, &Character::TickPerception);
}

void CharacterRegistry::KeepAllUpright() {
    for (const CharacterPtr& character : ticked) character->KeepUpright();
}

// The order matters. The body comes first, because without one there is nothing to place and the
// result is null. Role setup precedes the brain's Init and the target test, which reads the flags
// that the role has set. The table entry comes last, so FindByObject can't find the character
// until it is fully set up.
CharacterPtr CharacterRegistry::SpawnCharacter(const Ref<GameObject>& prefab, CharacterRole role, const TreeRef& tree,
                                               const TreeRef& defaultTree, float x, float y) {
    CharacterRegistry& self = GetInstance();
    auto character = std::make_shared<Character>();
    character->AttachBody(prefab);
    const Ref<GameObject> bodyObject = character->body.bodyObject;
    if (!bodyObject) {
        character->Despawn();
        return nullptr;
    }
    bodyObject->SetParent(self.characterParent);
    bodyObject->SetLocalScale(Vec3(1));
    character->SetPosition(x, y, GameObjectUtil::kBaseDepth);
    NpcRoleSetup::Apply(character, role);
    character->brain->Init(character);
    character->brain->SetTrees(tree, defaultTree);
    AddToPerceptionList(character);
    if (CountsAsTarget(character->state)) {
        character->state.interactionMark = Random::Range(0, 2) > 0;
        ChangeTargetsRemaining(1);
        // Records on the character itself that it is part of targetsRemaining.
        character->params.SetCountedTarget(true);
    }
    self.Register(character);
    return character;
}

// The body's id is the key, the same one that FindByObject looks up, so a character without a body
// can't be entered.
void CharacterRegistry::Register(const CharacterPtr& character) {
    if (character && character->body.bodyObject) characters.Add(character->GetBodyId(), character);
}

// Walks a copy, since Despawn may change the table. Each call is guarded on its own, so that one
// failure doesn't leave the rest of the level standing or clearingLevel set. The flag stays up
// until the table is empty.
void CharacterRegistry::DespawnAll() {
    CharacterRegistry& self = GetInstance();
    self.clearingLevel = true;
    for (const CharacterPtr& character : GetAllCharacters()) {
        RunGuarded([&] { character->Despawn(); }, [] { return "Clearing the level's characters"; });
    }
    self.characters.Clear();
    self.clearingLevel = false;
}

bool CharacterRegistry::IsClearingLevel() {
    return GetInstance().clearingLevel;
}

void CharacterRegistry::ClearTriggers() {
    GetInstance().triggers.Clear();
}

// The key is the bare name, without the folder: "robot" is stored as "robot" but loaded from
// "characters/robot". A name already in the cache isn't loaded again, even if its entry is empty.
void CharacterRegistry::PreloadPrefab(std::string_view name) {
    PrefabCache& cache = GetInstance().prefabCache;
    if (cache.contains(name)) return;
    cache.emplace(name, Resources::GetInstance().LoadPrefab(std::string(kPrefabFolder).append(name)));
}

const CharacterRegistry::PrefabCache& CharacterRegistry::GetPrefabCache() {
    return GetInstance().prefabCache;
}

const std::string& CharacterRegistry::GetCachedLabel() {
    return GetInstance().alarmText;
}

const CharacterPtr& CharacterRegistry::FindByObject(const GameObject& bodyObject) {
    return GetInstance().characters.Find(bodyObject.InstanceId());
}

const CharacterPtr& CharacterRegistry::GetPlayer() {
    return GetInstance().player;
}

Ref<PlayerController> CharacterRegistry::GetPlayerComponent() {
    return GetInstance().playerControl;
}

// The character needs its brain by now, because the controller is taken from it here and kept. A
// later change of brain calls for another SetPlayer.
void CharacterRegistry::SetPlayer(const CharacterPtr& character) {
    GetInstance().player = character;
    GetInstance().playerControl = character->brain.As<PlayerController>();
}

void CharacterRegistry::SetPlayerInLevel(bool inLevel) {
    // The exchange stores the new value even when there is no player. The shape is touched only on
    // a real change, so a repeated false can't save over the shape kept from the first one.
    if (std::exchange(LevelSession::Instance().inputEnabled, inLevel) == inLevel || !GetPlayer()) return;
    if (inLevel) {
        GetPlayer()->RestoreControllerShape();
    } else {
        GetPlayer()->SaveControllerShape();
    }
}

// Being a copy, this list stays valid while characters are spawned or despawned during a walk over
// it, unlike the reference from GetCharacterPlaces.
CharacterList CharacterRegistry::GetAllCharacters() {
    CharacterList all = GetCharacterPlaces();
    std::erase(all, nullptr);
    return all;
}

const CharacterList& CharacterRegistry::GetCharacterPlaces() {
    return GetInstance().characters.Places();
}

int CharacterRegistry::CountCharacters() {
    return GetInstance().characters.Count();
}

CharacterList* CharacterRegistry::GetRoleList(CharacterRole role) {
    CharacterRegistry& self = GetInstance();
    switch (role) {
        case CharacterRole::Responder: return &self.responders;
        case CharacterRole::Bearer: return &self.bearers;
        case CharacterRole::Visitor: return &self.visitors;
        case CharacterRole::Reinforcement: return &self.reinforcements;
        default: return nullptr;
    }
}

CharacterList CharacterRegistry::GetRoleCharacters() {
    const CharacterRegistry& self = GetInstance();
    CharacterList all;
    for (const CharacterList* list : {&self.responders, &self.bearers, &self.visitors, &self.reinforcements}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

// The list follows from the character's present role, here and in RemoveFromRoleList. To change a
// role, remove the character first and add it again afterwards, or it stays in the old list.
void CharacterRegistry::AddToRoleList(const CharacterPtr& character) {
    if (CharacterList* list = GetRoleList(character->state.role)) AddOnce(*list, character);
}

// The removals compare with a copy: the argument may be the very entry that goes.
void CharacterRegistry::RemoveFromRoleList(const CharacterPtr& character) {
    if (CharacterList* list = GetRoleList(character->state.role)) std::erase(*list, CharacterPtr(character));
}

void CharacterRegistry::AddTicked(const CharacterPtr& character) {
    AddOnce(GetInstance().ticked, character);
}

void CharacterRegistry::RemoveTicked(const CharacterPtr& character) {
    std::erase(GetInstance().ticked, CharacterPtr(character));
}

void CharacterRegistry::AddToPerceptionList(const CharacterPtr& character) {
    AddOnce(GetInstance().perceiving, character);
}

void CharacterRegistry::RemoveFromPerception(const CharacterPtr& character) {
    std::erase(GetInstance().perceiving, CharacterPtr(character));
}

int CharacterRegistry::GetTargetsRemaining() {
    return GetInstance().targetsRemaining;
}

// Once the session has ended, the count no longer moves. A negative delta counts as one
// elimination, whatever its size, while a positive one raises the total shown to the player.
void CharacterRegistry::ChangeTargetsRemaining(int delta) {
    CharacterRegistry& self = GetInstance();
    LevelSession& session = LevelSession::Instance();
    if (session.ended) return;
    self.targetsRemaining += delta;
    if (delta < 0) {
        LevelSession::CountEliminated();
    } else {
        ScoreDigits::AddToTargetTotal(delta);
    }
    LevelSession::RefreshScoreDigits();

    // The last target's removal wins the level only for a player who is still in play. With one
    // target left, a delta of -1 brings the count to 0 and completes the level, but not if the
    // player is dead.
    const bool playerCanWin = self.player && !self.player->state.IsDead() && !self.player->state.IsOutOfPlay();
    if (self.targetsRemaining <= 0 && playerCanWin) session.CompleteLevel();
}

void CharacterRegistry::Report(const CharacterPtr& character) {
    if (!CharacterConditions::Check(character, ConditionCode::Present)) return;
    // A copy: `character` may belong to a list that the alarm changes.
    const CharacterPtr suspect = character;  // NOLINT(performance-unnecessary-copy-initialization)
    if (suspect->state.isPlayer) RaiseAlertLevel();
    // Once the player is the alert source, no other suspect takes that place. The alert level has
    // already gone up by then, so each further report of the player still raises it. Testing
    // player first keeps an empty source from matching an absent player.
    if (player && LevelSession::Instance().alertSource == player) return;

    if (const CharacterPtr responder = FindActiveRole2()) Character::SwitchTreeById(responder->brain, NpcTreeId::Chase);
    // Clears the flag on everybody before setting it on the suspect, so that one character at most
    // is marked.
    for (const CharacterPtr& other : characters.Places()) {
        if (other) other->state.SetReporting(false);
    }
    suspect->state.SetReporting(true);
    LevelSession::SetAlertSource(suspect);
}

// The alert level doubles as the responders' walk limit in frames: each rise gives all of them a
// fresh limit and clears their walkDone.
void CharacterRegistry::RaiseAlertLevel() {
    int& level = LevelSession::Instance().alertLevel;
    level = std::clamp(level + kAlertStep, LevelSession::kMinAlertLevel, LevelSession::kMaxAlertLevel);
    for (const CharacterPtr& responder : GetInstance().responders) responder->params.SetWalkTimeLimit(level);
}

// A negative amount lowers the meter, but not below 0. From 70, adding 50 stops at 80; a second 50
// then reaches 100 and fills it. The effect and the tree switch come only on the step up to 100,
// so adding to a full meter doesn't trigger them again.
bool CharacterRegistry::AddToMeter(const CharacterPtr& character, int amount) {
    if (!CharacterConditions::Check(character, ConditionCode::MeterMayRise)) return false;
    CharacterState& state = character->state;
    const int before = state.GetMeter();
    // No single shock fills the meter: the player always gets to see the warning first.
    state.SetMeter(std::clamp(before + amount, 0, before < kMeterWarning ? kMeterWarning : kMeterFull));
    state.SetMeterFull(state.GetMeter() == kMeterFull);
    if (!state.IsMeterFull()) {
        StatusEffects::Expire(character, StatusEffectId::MeterFull);
    } else if (before < kMeterFull) {
        StatusEffects::Add(character, StatusEffectId::MeterFull);
        Character::SwitchTreeById(character->brain, NpcTreeId::MeterFull);
    }
    return true;
}
