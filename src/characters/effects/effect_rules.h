#pragma once

#include "characters/character_fwd.h"
#include "characters/effects/status_effect_id.h"

/// What one kind of status effect does, how often and for how long.
struct EffectRule {
    using Operation = void (*)(const CharacterPtr&);

    /// An id without a behaviour gets the defaults.
    static EffectRule For(StatusEffectId id);

    Operation start = nullptr;
    Operation step = nullptr;
    /// Undoes what the steps left behind.
    Operation revert = nullptr;
    /// In steps; 0 ends the effect after its first.
    int lifetime = 0;
    /// Ticks waited before each step, drawn once from `interval` up to but excluding `intervalLimit`.
    int interval = 0;
    int intervalLimit = 0;
    /// Goes on stepping until it is expired or removed.
    bool persistent = false;
    /// Only the first step acts.
    bool once = false;
};
