/*
 * Runs the clock of one effect: construction copies the rule and fires its start operation, then
 * Tick waits, steps and ages until IsOver lets the owner drop it.
 */
#include "characters/effects/status_effect.h"

#include "characters/character.h"
#include "characters/effects/effect_rules.h"
#include "platform/core/random.h"

StatusEffect::StatusEffect(const CharacterPtr& character, StatusEffectId id) : character(character.get()), id(id) {
    if (character) Init();
}

void StatusEffect::Init() {
    const EffectRule rule = EffectRule::For(id);
    callback = rule.step;
    lifetime = rule.lifetime;
    interval = rule.intervalLimit > rule.interval ? Random::Range(rule.interval, rule.intervalLimit) : rule.interval;
    persistent = rule.persistent;
    once = rule.once;
    if (rule.start) rule.start(character->shared_from_this());
}

void StatusEffect::Tick() {
    // With an interval of 3, three ticks only wait and the fourth steps, so steps come interval +
    // 1 ticks apart.
    if (waitTicks < interval) {
        ++waitTicks;
        return;
    }
    waitTicks = 0;
    if (!once || runs == 0) {
        ++runs;
        RunCallback();
    }
    // Age counts steps, not ticks. Persistent effects get `ended` set too, but IsOver disregards
    // it for them.
    if (++age >= lifetime) ended = true;
}

void StatusEffect::RunCallback() {
    // The callback receives an owning pointer, which keeps the character alive during the call.
    if (callback && character) callback(character->shared_from_this());
}

void StatusEffect::Expire() {
    ended = true;
    persistent = false;
}
