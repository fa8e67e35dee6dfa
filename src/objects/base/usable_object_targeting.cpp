// How a usable object finds characters, and what it can do to them.

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "characters/spawners/spawner_registry.h"
#include "foundation/localized_text.h"
#include "npc/brain/npc_brain.h"
#include "npc/stimuli/stimulus_system.h"
#include "objects/base/usable_object.h"
#include "objects/base/victims.h"
#include "session/achievements/achievement_manager.h"
#include "session/level_session.h"

namespace {

const TextKey kNobodyNear{"player.nobody_near"};
const TextKey kNoTarget{"player.no_target"};

constexpr float kCrushRadius = 20;
constexpr int kCrushKnockOutFrames = 200;
constexpr int kCrusherSpreeKills = 15;
constexpr int kScareMeter = 10;

// Leaves the player out, and whoever is already in a state or a role that a new behaviour tree
// would disturb. SelectCharacters applies it only when it gathers the characters itself.
bool IsBusy(const CharacterPtr& character) {
    const CharacterState& state = character->state;
    return state.isPlayer || state.IsDead() || state.IsKnockedOut() || state.IsOutOfPlay() || state.IsAlerted() ||
           state.IsAgitated() || state.IsIncapacitated() || state.GetHolder() || state.nonTarget || state.flaggedTarget;
}

// A limit of 0 or less means no limit. Distance is applied first, so maxCount counts only those in
// range, and someone exactly at maxDistance stays.
void Narrow(CharacterList& characters, Vec2 centre, float maxDistance, int maxCount) {
    if (maxDistance > 0) {
        std::erase_if(characters,
                      [&](const CharacterPtr& one) { return FlatDistance(one->GetPosition(), centre) > maxDistance; });
    }
    if (maxCount > 0 && std::ssize(characters) > maxCount) {
        // Keeps the end of the list and not the nearest: of five characters with a maxCount of 2,
        // the first three go and the last two remain.
        characters.erase(characters.begin(), characters.end() - maxCount);
    }
}

std::string Caption(const TextKey& key) {
    return key.empty() ? std::string() : LocalizedText::Get(key);
}

}  // namespace

std::shared_ptr<Stimulus> UsableObject::MakeStimulus(StimulusType type, int radius) {
    auto stimulus = std::make_shared<Stimulus>(type);
    // A radius of 0 leaves the one that the stimulus was constructed with.
    if (radius > 0) stimulus->Radius = radius;
    return stimulus;
}

Stimulus& UsableObject::SetStimulus(StimulusType type, int radius) {
    // Puts a new stimulus in place of the old one, whose listeners are not carried over. Listeners
    // therefore have to be added after this call.
    ownStimulus = MakeStimulus(type, radius);
    return *ownStimulus;
}

void UsableObject::ExcludePlayer(Stimulus& stimulus) {
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    if (player) stimulus.Exclude(player->GetBodyId());
}

void UsableObject::EmitAt(Vec3 point) {
    // A listener may replace the stimulus while it is being delivered.
    const std::shared_ptr<Stimulus> stimulus = ownStimulus;
    StimulusSystem::Emit(*stimulus, nullptr, point);
}

void UsableObject::EmitSecond(Stimulus& stimulus) const {
    StimulusSystem::Emit(stimulus, nullptr, GetEmitPoint());
}

void UsableObject::SayNoTarget() {
    Say(kNoTarget);
}

// The result is false in every case, so that callers can write `attempt || Refuse(line)` and pass
// on failure in one expression.
bool UsableObject::Refuse(const TextKey& line) {
    Say(line);
    Rearm();
    return false;
}

bool UsableObject::EmitForPlayer() {
    const CharacterPtr player = CharacterRegistry::GetPlayer();
    // Read before DumpCarried, because the character is still needed after the player has let go.
    const CharacterPtr carried = player ? player->state.GetLinkedCharacter() : nullptr;
    // With empty hands the stimulus goes to whoever is near the player; otherwise it is delivered
    // to the carried character alone.
    if (!carried) return StimulusSystem::EmitNearPlayer(*ownStimulus, GetEmitPoint()) || Refuse(kNobodyNear);

    player->brain->DumpCarried(carried);
    if (!StimulusSystem::DeliverNearPlayer(carried, *ownStimulus, GetEmitPoint())) return Refuse(kNobodyNear);
    if (carried->state.IsDead()) ownStimulus->LastReached = carried;
    return true;
}

bool UsableObject::FindTargetOrRearm() {
    return StimulusSystem::FindNearestTarget(*ownStimulus, nullptr, GetEmitPoint()) || Refuse(kNoTarget);
}

void UsableObject::AddStimulusListener(int amount, const TextKey& popup) {
    // The caption is looked up now and stored in the listener, which then needs neither this
    // object nor the key when it fires. ownStimulus must have been set by this time.
    ownStimulus->Listeners.emplace_back(
        [amount, caption = Caption(popup)] { LevelSession::AddScoreFromObject(amount, caption); });
}

void UsableObject::AddComboListener(int amount, const TextKey& popup) {
    ownStimulus->Listeners.emplace_back(
        [amount, caption = Caption(popup)] { LevelSession::AddScoreFromCombo(amount, caption); });
}

void UsableObject::SelectCharacters(const UsableObject& owner, NpcTreeId tree, float maxDistance,
                                    std::optional<CharacterList> list, int maxCount) {
    // A list passed in is taken as it is, busy characters included, but is still cut down by
    // distance and count.
    if (!list) {
        list = CharacterRegistry::GetAllCharacters();
        std::erase_if(*list, IsBusy);
    }
    Narrow(*list, owner.GetEmitPoint(), maxDistance, maxCount);
    for (const CharacterPtr& character : *list) {
        // Sending characters to search also raises their meter, by 10 each, before the tree is
        // switched.
        if (tree == NpcTreeId::Search) CharacterRegistry::AddToMeter(character, kScareMeter);
        Character::SwitchTreeById(character->brain, tree);
    }
}

void UsableObject::SelectCharactersNear(StatusEffectId effect, float maxDistance, int maxCount,
                                        ConditionCode condition) const {
    // The condition alone decides who qualifies here; IsBusy is not consulted.
    CharacterList chosen = CharacterConditions::FilterByCondition(CharacterRegistry::GetAllCharacters(), condition);
    Narrow(chosen, GetEmitPoint(), maxDistance, maxCount);
    for (const CharacterPtr& character : chosen) StatusEffects::Add(character, effect);
}

void UsableObject::AddToMeterNearPlayer(int amount) {
    for (const CharacterPtr& character : CharacterRegistry::GetCharactersNearPlayer()) {
        CharacterRegistry::AddToMeter(character, amount);
    }
}

void UsableObject::CrushScan() {
    for (const CharacterPtr& character : victims::LivingNear(GetEmitPoint(), kCrushRadius)) {
        const CharacterState& state = character->state;
        if (state.isPlayer) {
            // The player is knocked out for 200 frames instead of killed, and does not add to
            // killCount.
            character->brain->KnockOutFor(kCrushKnockOutFrames);
            continue;
        }
        // Has to be asked before the kill changes the state. Those already down die without the
        // strike sounds.
        if (!state.IsKnockedOut() && !state.IsIncapacitated()) victims::PlayStrikeSounds(character);
        victims::Kill(character);
        OnCrushKill(character);
        ++killCount;
    }
    // killCount adds up over scans, so 14 earlier kills and one more now reach the 15 needed.
    if (killCount >= kCrusherSpreeKills) AchievementManager::Instance().Report(StatEvent::CrusherSpree);
}

// Raises exactly one of the two events per call. Excluded bodies count as not there, so an area
// that holds nothing else raises `absent`.
void UsableObject::Scan(bool (*matches)(const Character&), const Event<>& near, const Event<>& absent) const {
    const CharacterList around = victims::Near(GetEmitPoint(), scanRadius, scanLayerMask);
    const bool found = std::ranges::any_of(
        around, [&](const CharacterPtr& one) { return !IsExcludedBody(one->GetBodyId()) && matches(*one); });
    (found ? near : absent)();
}

void UsableObject::ScanForBodies() {
    Scan([](const Character& one) { return one.state.IsDead(); }, onBodyNear, onBodyAbsent);
}

void UsableObject::ScanForLiving() {
    Scan([](const Character& one) { return !one.state.IsDead(); }, onLivingNear, onLivingAbsent);
}

void UsableObject::ScanForHiddenLiving() {
    // Shares its events with ScanForLiving but asks for more: a living character who is neither
    // hidden nor marked still leads to onLivingAbsent.
    Scan([](const Character& one) { return !one.state.IsDead() && (one.state.IsHidden() || one.state.IsMarked()); },
         onLivingNear, onLivingAbsent);
}

bool UsableObject::IsExcludedBody(int bodyId) const {
    return std::ranges::find(excludedBodyIds, bodyId) != excludedBodyIds.end();
}

void UsableObject::ScatterItems() {
    UsableObjectFactory::GetInstance().CaptureItems(*this);
}

void UsableObject::CheckAlarmSpawn() {
    if (!CharacterRegistry::FindActiveRole2()) return;
    if (LevelSession::Instance().alertSource != CharacterRegistry::GetPlayer()) return;
    // The object is tagged whether or not anyone is spawned below; AddTagged ignores one that is
    // in the list already.
    UsableObjectFactory::GetInstance().AddTagged(this);
    // Reinforcements come only while none are listed, so further alarms do not add to a group that
    // is still there.
    if (CharacterRegistry::GetRoleList(CharacterRole::Reinforcement)->empty() && SpawnerRegistry::HasSpawners()) {
        SpawnerRegistry::SpawnByName(names::kReinforcementSpawner);
    }
}
