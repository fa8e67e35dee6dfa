#pragma once

#include "objects/base/usable_object.h"

class SpriteEmitter;

// Objects that emit again and again for a fixed time. When a pulse and the stop fall in the same frame, the one that
// was scheduled first goes first, which decides whether that pulse happens.

/// Kills everyone in a wide circle for a few seconds, and blacks out the LED wall.
class PulsingLethalField final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void StartPulsing();
    void Pulse() { Emit(); }
    void Stop();
};

/// Wobbles, then rolls down the screen over everyone but the player.
class RollingHazard final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Roll();
    void Pulse();
    void Stop();
};

/// Some seconds after its use, fills a wide circle with a lethal cloud for half a minute.
class DelayedLethalCloud final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void StartPulsing();
    void Pulse() { Emit(); }
    void Stop();
    void GlowDown();
    void GlowUp();
    void Spent();

    Ref<GameObject> effectChild;
    std::shared_ptr<FadeGroup> glowFade;
};

/// Uses itself as it is spawned, and pours out concealing clouds for a few seconds.
class StartupNotifyEmitter final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void FindParts();
    void StartPulsing();
    void RestartEmitter();
    void Pulse() { EmitAt(GetUsePoint()); }
    void Stop();
    void ResetEmitter();

    Ref<SpriteEmitter> emitter;
};
