/*
 * Adds, finds, steps and removes the effects in each character's own list, and recycles finished
 * ones through a shared pool. Tick is the heart of it: it resets the scales, lets every effect add
 * its share, then sweeps out those that are over. Removal always reverts first. Steps and reverts
 * may call back into Add and Remove, so the list can change in the middle of either.
 */
#include "characters/effects/status_effects.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/effects/effect_rules.h"
#include "platform/core/service.h"

namespace {

using EffectList = std::vector<std::shared_ptr<StatusEffect>>;

/// The player gets a new one-step stamina effect every frame, so finished effects are used again.
struct SpareEffects {
    EffectList effects;
};

// A spare is overwritten whole, so no age, wait or flag of its earlier use survives. The
// constructor runs the rule's start operation, so that happens before the effect is in any list.
std::shared_ptr<StatusEffect> MakeEffect(const CharacterPtr& character, StatusEffectId id) {
    EffectList& spares = Service<SpareEffects>().effects;
    if (spares.empty()) return std::make_shared<StatusEffect>(character, id);
    std::shared_ptr<StatusEffect> effect = std::move(spares.back());
    spares.pop_back();
    *effect = StatusEffect(character, id);
    return effect;
}

EffectList::iterator Locate(EffectList& effects, StatusEffectId id) {
    return std::find_if(effects.begin(), effects.end(), [id](const auto& effect) { return effect->GetId() == id; });
}

void Discard(EffectList& effects, EffectList::iterator effect) {
    // Only an effect that nobody else points to may be reused. One removed during its own step is
    // still held by Tick, so it is just dropped.
    if (effect->use_count() == 1) Service<SpareEffects>().effects.push_back(std::move(*effect));
    effects.erase(effect);
}

}  // namespace

void StatusEffects::Add(const CharacterPtr& character, StatusEffectId id) {
    if (!Find(character, id)) character->statusEffects.push_back(MakeEffect(character, id));
}

// If the id is already present, the given effect is discarded, though its start operation has
// already run at construction. The effect must not be null.
void StatusEffects::AddInstance(const CharacterPtr& character, std::shared_ptr<StatusEffect> effect) {
    if (!Find(character, effect->GetId())) character->statusEffects.push_back(std::move(effect));
}

void StatusEffects::AddOrRestart(const CharacterPtr& character, StatusEffectId id) {
    if (const auto effect = Find(character, id)) {
        effect->Restart();
    } else {
        Add(character, id);
    }
}

std::shared_ptr<StatusEffect> StatusEffects::Find(const CharacterPtr& character, StatusEffectId id) {
    if (!character) return nullptr;
    const auto found = Locate(character->statusEffects, id);
    return found == character->statusEffects.end() ? nullptr : *found;
}

void StatusEffects::Expire(const CharacterPtr& character, StatusEffectId id) {
    if (const auto effect = Find(character, id)) effect->Expire();
}

void StatusEffects::Remove(const CharacterPtr& character, StatusEffectId id) {
    // Revert goes by the id and doesn't look at the list, so it acts even if the character has no
    // such effect.
    Revert(character, id);
    EffectList& effects = character->statusEffects;
    // Looked up only after the revert, which may itself add or remove effects: ending a rush adds
    // Exhausted and removes RushStrikes. An iterator taken earlier could be invalid.
    if (const auto found = Locate(effects, id); found != effects.end()) Discard(effects, found);
}

void StatusEffects::Revert(const CharacterPtr& character, StatusEffectId id) {
    if (const auto revert = EffectRule::For(id).revert) revert(character);
}

void StatusEffects::Tick(const CharacterPtr& character) {
    character->params.ResetScales();
    // A step may add effects, remove itself, or kill the character and so empty the list.
    EffectList& effects = character->statusEffects;
    // Goes by index because a push_back may move the storage. An appended effect can get its first
    // tick in this same pass.
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // A copy, not a reference: the effect still updates its age after its step, even when that
        // step took it off the list.
        const std::shared_ptr<StatusEffect> effect = effects[i];
        effect->Tick();
    }
    // Searches from the start after each removal, since a revert can change the list. An expired
    // effect gets one last tick above before it is removed here.
    while (true) {
        const auto over = std::find_if(effects.begin(), effects.end(), [](const auto& each) { return each->IsOver(); });
        if (over == effects.end()) break;
        Remove(character, (*over)->GetId());
    }
}

// None gives an empty list, as does Player when there is no player.
CharacterList StatusEffects::GetTargets(EffectTarget target) {
    CharacterList targets;
    if (target == EffectTarget::Player && CharacterRegistry::GetPlayer()) {
        targets.push_back(CharacterRegistry::GetPlayer());
    } else if (target == EffectTarget::Everyone || target == EffectTarget::Npcs) {
        targets = CharacterRegistry::GetAllCharacters();
    }
    if (target == EffectTarget::Npcs) std::erase_if(targets, [](const auto& each) { return each->state.isPlayer; });
    return targets;
}

bool StatusEffects::IsEligible(const CharacterState& state, EffectTarget target) {
    if (target != EffectTarget::Player && target != EffectTarget::Everyone) return false;
    return !state.IsDead() && !state.IsKnockedOut() && !state.IsOutOfPlay();
}
