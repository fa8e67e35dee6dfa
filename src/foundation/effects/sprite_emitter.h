#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/effects/emitter_settings.h"
#include "foundation/effects/particle_config.h"
#include "platform/scene/component.h"

class SpriteParticle;

/// Spawns copies of prefabs as particles, in cycles counted in frames. Emitters nest: the Tree operations also reach
/// those on the direct children, and so on down. prefabs/scenery_effects.yaml has examples.
class SpriteEmitter final : public Component {
public:
    enum class Alpha { Keep, Replace };
    enum class Particles { Ignore, Count };

    void Declare(Settings& fields) override;
    void Validate(const Node& where) override;

    /// Runs when the emitter wakes, and again when it starts and has its final parent.
    void Init();
    void Tick();

    /// Does nothing while the emitter runs.
    void RestartTree();
    /// Stops the cycle; the particles live on.
    void ResetTree();
    void ToggleTree();
    void SetMirrorTree(bool mirrored);
    void SetColorTree(Color color, Alpha alpha);

    bool IsRunning() const { return running; }
    bool IsBusy(Particles particles) const;
    bool IsCooldownOver() const { return cooldownCounter <= 0; }
    int GetLiveParticles() const { return liveParticles; }
    int RemainingTicks() const { return settings.duration + settings.startDelay - settings.delayCounterStart; }
    void ParticleDied();

    void SetHolderRotation(Vec3 degrees);
    void RotateHolders(Vec3 degrees);

    // Stocks of inactive copies, under this emitter's object (sprite_emitter_pools.cpp).
    void PrewarmPools(const GameObject& root);
    void FillPools(EmitterSettings& from, const ParticleConfig& particles);
    Ref<GameObject> CreatePooled(const std::string& prefab);
    /// A copy that was inactive. The first request for a prefab only fills the pools, and gives nothing.
    Ref<GameObject> GetPooled(const std::string& prefab);
    void DestroyPool(const std::string& prefab);
    void DestroyAllPools();
    static void Deactivate(GameObject& pooled);

    EmitterSettings settings;
    ParticleConfig config;

    Callback onStart;
    Callback onLoop;
    /// These two are called on every tick while stopped; onFinished first waits for the longest-running child.
    Callback onStoppedTick;
    Callback onFinished;
    /// The last particle of a stopped emitter has died.
    Callback onParticlesGone;

private:
    void Awake() override { Init(); }
    void Start() override { Init(); }
    void Update() override { Tick(); }
    void OnDestroy() override { Release(); }

    std::vector<Ref<SpriteEmitter>> FindChildEmitters() const;
    void InitRandomValues();
    enum class Draws { IntervalFirst, DurationFirst };
    void DrawRandomValues(Draws order);
    void Prewarm();
    void CycleStep();
    void TurnAtRandom();
    void SpawnStep();
    void HandOffParticlesGone();
    void AfterStop();
    void Release();

    // sprite_emitter_spawning.cpp
    void Spawn();
    void Adopt(GameObject& copy);
    void Place(GameObject& copy) const;
    /// Returns the direction of travel.
    Vec3 Aim(GameObject& copy) const;
    void Dress(SpriteParticle& particle) const;
    void TurnHolders(void (*turn)(GameObject&, Vec3), Vec3 degrees);
    const Ref<GameObject>& EnsureLocalHolder();
    const Ref<GameObject>& EnsureSharedHolder();
    const Ref<GameObject>& EnsureScaledHolder();

    bool initialized = false;
    bool running = false;
    float remaining = 0;
    float delayCounter = 0;
    float cooldownCounter = 0;
    float spawnTimer = 1;
    std::size_t prefabIndex = 0;
    /// What is left of the life of the particle that was spawned last.
    int lastLifeTicks = 0;
    int liveParticles = 0;
    Ref<SpriteEmitter> parentEmitter;
    /// As of the last restart.
    std::vector<Ref<SpriteEmitter>> children;
    Ref<GameObject> localHolder;
    Ref<GameObject> sharedHolder;
    Ref<GameObject> scaledHolder;
    std::map<std::string, std::vector<Ref<GameObject>>> pools;
};
