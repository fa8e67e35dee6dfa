#pragma once

#include <array>
#include <optional>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class GameObject;
class Settings;

/// When a SpriteEmitter spawns, and where its particles are kept. Times are frames. A value that has a range is drawn
/// from it anew for each cycle.
struct EmitterSettings {
    void Declare(Settings& settings);
    /// Takes all but what ties an emitter to its place in the scene.
    void CopyFrom(const EmitterSettings& source);

    int duration = 0;
    std::optional<Vec2> durationRange;
    int startDelay = 0;
    std::optional<Vec2> startDelayRange;
    /// How much of the first cycle's delay counts as already waited.
    int delayCounterStart = 0;
    bool applyDelayCounterStart = true;

    /// Between spawns, in tens of frames.
    float interval = 0;
    std::optional<Vec2> intervalRange;
    bool spawnAtStart = false;
    int perSpawn = 1;

    /// Turns the emitter to a random angle at each loop, or on every tick.
    std::optional<Vec2> rotationRange;
    bool rotateEveryTick = false;

    float cooldown = 0;
    /// Ticks that a restart runs at once, so that the effect is already under way.
    int prewarmTicks = 0;
    bool loop = false;
    /// For an emitter under another, the upper one's decides.
    bool autoStart = false;
    bool destroyWhenStopped = false;
    bool cullOffscreen = false;
    /// Particles only age.
    bool freezeParticles = false;

    // Particles move with the emitter, unless they go under a holder beside it, or the scene's scaled one.
    bool useSharedHolder = false;
    bool useScaledHolder = false;
    bool keepSpawnScale = false;

    bool usePool = false;
    int poolSize = 1;
    bool poolGrows = false;

    /// Markers for the emitter's heading and the edges of its fan.
    std::array<Ref<GameObject>, 4> holders;
};
