#pragma once

#include <vector>

#include "platform/assets/content_name.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

class Collider;
class RigidBody;

NAMED_ENUM(TriggerActionKind, Broadcast = 0, Replace = 1, Activate = 2, Enable = 3, Animate = 4, Deactivate = 5);

/// Acts on a target when a character's mover has entered its object's collider often enough.
class TriggerAction final : public Component {
public:
    static constexpr std::string_view kMessage = "Triggered";

    void Fire();

    void Declare(Settings& settings) override;

private:
    void Awake() override { targeted = target || behaviour; }
    void FixedUpdate() override;

    TriggerActionKind action = TriggerActionKind::Activate;
    /// Its own object unless one of these two is set.
    Ref<GameObject> target;
    Ref<Component> behaviour;
    PrefabName source;
    int triggerCount = 1;
    bool repeat = false;

    /// A target that has since been destroyed does not make it act on itself.
    bool targeted = false;
    std::vector<Ref<Collider>> inside;
};

NAMED_ENUM(DelayedActionKind, Activate = 0, Deactivate = 1, Destroy = 2, ReloadScene = 3, None = 4);

/// Does each of its entries once, that many seconds after it wakes. Once its object is deactivated or gone, only the
/// Destroy entries still happen.
class DelayedObjectActions final : public Component {
public:
    struct Entry {
        void Declare(Settings& settings);
        void operator()() const;

        Ref<GameObject> target;
        DelayedActionKind action = DelayedActionKind::Activate;
        float delay = 0;
    };

    void Declare(Settings& settings) override;

private:
    void Awake() override;

    std::vector<Entry> entries;
};

/// Removes its object some time after it wakes, even if it has been deactivated meanwhile.
class SelfDestructTimer final : public Component {
public:
    void DestroyNow();

    void Declare(Settings& settings) override;

private:
    void Awake() override;

    float timeOut = 1;
    /// They survive, at the top of the scene.
    bool detachChildren = false;
};

/// Lets its particle systems run for a while, stops them, and removes its object when the last particle has gone.
class ParticleTimeout final : public Component {
public:
    static constexpr std::string_view kMessage = "ParticlesStopped";

    /// Keeps them running for good.
    void Hold() { held = true; }

    void Declare(Settings& settings) override;

private:
    void Start() override;
    Coroutine RunOut();

    float minDuration = 8;
    float maxDuration = 10;
    bool held = false;
};

/// Puts its object back as it was at the start, without whatever has been attached to it since.
class PoseRestorer final : public Component {
public:
    static constexpr std::string_view kMessage = "PoseRestored";

    void DelayedReset(float delay) { Invoke(delay, {this, &PoseRestorer::Restore}); }

private:
    void Start() override;
    void Restore();

    Vec3 startPosition;
    Quat startRotation;
    std::vector<Ref<GameObject>> startParts;
    Ref<RigidBody> body;
};

/// Moves and turns its object at a steady rate.
class ConstantMotion final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Update() override;

    Vec3 movePerSecond;
    Vec3 turnPerSecond;
    bool moveInOwnSpace = true;
    bool turnInOwnSpace = true;
    bool ignoreTimeScale = false;
};
