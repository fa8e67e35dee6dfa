#pragma once

#include "objects/base/usable_object.h"

class ParticleSystem;
class SpriteEmitter;

// Objects that act on an area over time. The child that shows it is called `Cloud` in all of them.

/// Starts by itself, and blinds and hides everybody round it for a while.
class TimedStatusCloud final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Pulse();
    void End();

    Ref<ParticleSystem> cloudParticles;
};

/// Lights its own fuse, and then knocks out everybody in sight.
class DelayedKnockoutBlast final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Blast();

    Ref<SpriteEmitter> blastEmitter;
};

/// Once started, it shakes, and blinds and hides everybody round it for half a minute.
class ShakingCloudMachine final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void ShakeAndPulse();
    void StartLoopSound();
    void End();

    float shakeStep = 1;
    Ref<SpriteEmitter> cloudEmitter;
};

/// Springs a leak at the event frame of its `Valve`, which for a while kills all in the jet but the player.
class LeakEmitter final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void StartLeak();
    void Leak();
    void End();

    Ref<SpriteEmitter> leakEmitter;
    Ref<SpriteAnimator> leakAnimator;
};
