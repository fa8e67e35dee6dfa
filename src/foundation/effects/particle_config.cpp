/*
 * Binds the fields of a particle template to their setting names, and lets go of the assets when a
 * particle is finished. The one field left out is lifetime, which is running state:
 * SpriteEmitter::Spawn sets it on the particle's copy and SpriteParticle::Tick counts it down.
 */
#include "foundation/effects/particle_config.h"

#include "platform/assets/settings.h"

void ParticleConfig::Declare(Settings& settings) {
    settings.Add("prefabCount", prefabCount);
    settings.Add("prefabs", prefabs);
    settings.Add("material", material);
    settings.Add("colorKeyCount", colorKeyCount);
    settings.Add("colors", colors);
    settings.Add("baseLifetime", baseLifetime);
    settings.Add("maxLifetime", maxLifetime);
    settings.Add("spawnArea", spawnArea);
    settings.Add("spawnLocal", spawnLocal);
    settings.Add("scaleMin", scaleMin);
    settings.Add("scaleMax", scaleMax);
    settings.Add("scaleCurveMode", scaleCurveMode);
    settings.Add("growth", growth);
    settings.Add("scaleCurveX", scaleCurveX);
    settings.Add("scaleCurveY", scaleCurveY);
    settings.Add("rotation", rotation);
    settings.Add("rotationRandom", rotationRandom);
    settings.Add("spin", spin);
    settings.Add("ignoreEmitterRotation", ignoreEmitterRotation);
    settings.Add("rotateToDirection", rotateToDirection);
    settings.Add("faceMovement", faceMovement);
    settings.Add("faceLerp", faceLerp);
    settings.Add("verticalMode", verticalMode);
    settings.Add("verticalSpeed", verticalSpeed);
    settings.Add("verticalCurve", verticalCurve);
    settings.Add("floorOffset", floorOffset);
    settings.Add("moveMode", moveMode);
    settings.Add("directionRange", directionRange);
    settings.Add("speed", speed);
    settings.Add("moveCurve", moveCurve);
    settings.Add("mirrored", mirrored);
    settings.Add("mirrorSprite", mirrorSprite);
    settings.Add("mirrorLocked", mirrorLocked);
    settings.Add("mirrorAngle", mirrorAngle);
}

// SpriteParticle::Die calls this on the particle's own copy, so the emitter's template keeps its
// lists. The counts stay as they were and no longer match the emptied lists, so a cleared config
// must not be used for spawning or tinting. The material is only forgotten, not deleted.
void ParticleConfig::Clear() {
    prefabs.clear();
    colors.clear();
    material = nullptr;
}
