#pragma once

#include "characters/character_fwd.h"
#include "characters/effects/status_effect_id.h"
#include "platform/core/ref.h"

/// One timed change to a character: a drain, a change of pace, a flag held up, a delayed death.
class StatusEffect {
public:
    /// Without a character, or with an id that has no behaviour, the effect does nothing and ends after one step.
    StatusEffect(const CharacterPtr& character, StatusEffectId id);

    void Tick();
    /// Starts the lifetime again.
    void Restart() { age = 0; }
    void RunCallback();
    /// Has the next tick of its character remove it.
    void Expire();

    StatusEffectId GetId() const { return id; }
    bool IsOver() const { return ended && !persistent; }

private:
    void Init();

    Ref<Character> character;
    StatusEffectId id;
    void (*callback)(const CharacterPtr&) = nullptr;
    int lifetime = 0;
    int age = 0;
    int interval = 0;
    int waitTicks = 0;
    int runs = 0;
    bool ended = false;
    bool persistent = false;
    bool once = false;
};
