#pragma once

#include <limits>
#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

// The little that the engine knows of three dimensions, for camera rigs and props that are steered in them. Nothing
// here is drawn, and the flat queries of Physics see none of it.

struct Ray {
    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    /// Of unit length.
    Vec3 direction;
};

/// An upright box that rays hit.
class SolidBox final : public Component {
public:
    struct Hit {
        Ref<SolidBox> box;
        Vec3 point;
        float distance;
    };

    /// A box that holds the ray's origin is ignored.
    static std::optional<Hit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::max());

    void Declare(Settings& settings) override;

    Vec3 size{1};
};

/// A point mass without gravity.
class RigidBody final : public Component {
public:
    void Declare(Settings& settings) override;

    Vec3 velocity;
    /// Degrees a second.
    Vec3 angularVelocity;
    float drag = 0;
    float angularDrag = 0.05F;
    /// Moved only by code.
    bool kinematic = false;

private:
    void FixedUpdate() override;
};

/// Pulls a body towards its own object, once that is more than `maxDistance` away.
class SpringJoint final : public Component {
public:
    /// Takes hold of the body at the point where the joint now is.
    void Connect(const Ref<RigidBody>& body);
    const Ref<RigidBody>& ConnectedBody() const { return connected; }

    float spring = 10;
    float damper = 0.2F;
    float maxDistance = 0;

private:
    void FixedUpdate() override;

    Ref<RigidBody> connected;
    Vec3 grip;
};

/// A perspective view along its object's +z.
class Lens final : public Component {
public:
    /// The first in the scene.
    static Ref<Lens> Main();
    Ray ScreenPointToRay(Vec2 point) const;

    void Declare(Settings& settings) override;

    /// Degrees from the bottom of the view to the top.
    float fieldOfView = 60;
};

class Light final : public Component {
public:
    void Declare(Settings& settings) override;

    float shadowStrength = 1;
    float shadowBias = 0.05F;
};

struct ShadowQuality {
    float distance = 40;
};

/// Eases `current` towards `target` without overshooting, in about `smoothTime` seconds; `speed` is its memory.
float SmoothDamp(float current, float target, float& speed, float smoothTime);
void LookAt(GameObject& object, Vec3 point);
Vec3 ForwardOf(const GameObject& object);
