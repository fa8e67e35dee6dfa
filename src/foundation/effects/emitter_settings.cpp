/*
 * Ties the emitter's fields to settings of the same names, and copies one emitter's settings to
 * another. CopyFrom replaces the whole struct and then puts back the four fields that stay with
 * the emitter.
 */
#include "foundation/effects/emitter_settings.h"

#include "platform/assets/settings.h"

void EmitterSettings::Declare(Settings& settings) {
    settings.Add("duration", duration);
    settings.Add("durationRange", durationRange);
    settings.Add("startDelay", startDelay);
    settings.Add("startDelayRange", startDelayRange);
    settings.Add("delayCounterStart", delayCounterStart);
    settings.Add("applyDelayCounterStart", applyDelayCounterStart);
    settings.Add("interval", interval);
    settings.Add("intervalRange", intervalRange);
    settings.Add("spawnAtStart", spawnAtStart);
    settings.Add("perSpawn", perSpawn);
    settings.Add("rotationRange", rotationRange);
    settings.Add("rotateEveryTick", rotateEveryTick);
    settings.Add("cooldown", cooldown);
    settings.Add("prewarmTicks", prewarmTicks);
    settings.Add("loop", loop);
    settings.Add("autoStart", autoStart);
    settings.Add("destroyWhenStopped", destroyWhenStopped);
    settings.Add("cullOffscreen", cullOffscreen);
    settings.Add("freezeParticles", freezeParticles);
    settings.Add("useSharedHolder", useSharedHolder);
    settings.Add("useScaledHolder", useScaledHolder);
    settings.Add("keepSpawnScale", keepSpawnScale);
    settings.Add("usePool", usePool);
    settings.Add("poolSize", poolSize);
    settings.Add("poolGrows", poolGrows);
    settings.Add("holders", holders);
}

void EmitterSettings::CopyFrom(const EmitterSettings& source) {
    // Everything is taken first and the exceptions are restored from the old values, so a field
    // added to the struct is copied unless it is put back below.
    const EmitterSettings own = std::exchange(*this, source);
    applyDelayCounterStart = own.applyDelayCounterStart;
    freezeParticles = own.freezeParticles;
    keepSpawnScale = own.keepSpawnScale;
    // These refer to objects in the scene; with the source's, this emitter would take its heading
    // from another one's markers.
    holders = own.holders;
}
