#pragma once

#include "objects/base/usable_object.h"

/// A device that emits one lethal stimulus for each use.
class LethalDevice : public UsableObject {
protected:
    Stimulus& InitDevice(StimulusType type, const TextKey& title);
    /// Shows the used look and emits.
    void FireAt(Vec3 point);
};

/// Goes off the moment it is used.
class InstantLethalDevice final : public LethalDevice {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire() { FireAt(GetEmitPoint()); }
};

/// Goes off after a fuse, pays nothing, and leaves wreckage in the way.
class FusedLethalDevice final : public LethalDevice {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire();
};

/// Makes one victim vanish, never the player. After a miss it looks ready, but has had its shot.
class SingleShotDevice final : public LethalDevice {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire();
};

/// Can be tried again until it hits somebody.
class RetryLethalDevice final : public LethalDevice {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void Fire();
};
