#pragma once

#include "objects/base/usable_object.h"

class ParticleSystem;
class SpriteEmitter;

/// A spill that spreads for seven seconds, and then dissolves everybody in it, the player too, for ten.
class DelayedHazardEmitter final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;
    /// Leaves nothing to see.
    void Stop();

private:
    void SpareNamedCharacters();
    void Ignite();
    void WaitLonger();
    void StartPulses();
    void Pulse();

    int pulseCount = 0;
    Ref<GameObject> particleHolder;
    Ref<ParticleSystem> particles;
};

/// Goes off at the end of its fuse, or sooner by hand: it kills those near and knocks out those beyond.
class TimedCharge final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;
    /// For a charge that shows its fuse burning; nothing in the game calls these two.
    void FindEmitter();
    void RestartEmitter();

private:
    void Detonate();

    Ref<GameObject> emitterHolder;
    Ref<SpriteEmitter> chargeEmitter;
};

/// Once used, kills for a while at its emit point, and at a second point if it has one. It pays nothing.
class DurationEmitter final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void EmitOnce() const { EmitSecond(*burstStimulus); }
    void EmitTwice() const;
    void Stop();

    int emitTicks = 400;
    Ref<GameObject> flashChild;
    Ref<GameObject> secondPoint;
    /// What it emits. Its own stimulus is left as the base made it.
    std::shared_ptr<Stimulus> burstStimulus;
};

/// Strikes everybody but the player at the event frame of its active clip, and re-arms a little later.
class TargetedSlammer final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Strike();
    void Hit();
};
