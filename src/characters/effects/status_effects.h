#pragma once

#include "characters/effects/status_effect.h"

class CharacterState;

/// Keeps each character's list of status effects, which holds at most one of each id.
class StatusEffects {
public:
    /// Both do nothing while the character has an effect of that id.
    static void Add(const CharacterPtr& character, StatusEffectId id);
    static void AddInstance(const CharacterPtr& character, std::shared_ptr<StatusEffect> effect);
    /// Adds the effect, or starts its lifetime again.
    static void AddOrRestart(const CharacterPtr& character, StatusEffectId id);
    static std::shared_ptr<StatusEffect> Find(const CharacterPtr& character, StatusEffectId id);
    /// Removes and reverts it on the next tick.
    static void Expire(const CharacterPtr& character, StatusEffectId id);
    /// Reverts and removes it now.
    static void Remove(const CharacterPtr& character, StatusEffectId id);
    static void Revert(const CharacterPtr& character, StatusEffectId id);
    static void Tick(const CharacterPtr& character);

    static CharacterList GetTargets(EffectTarget target);
    static bool IsEligible(const CharacterState& state, EffectTarget target);
};
