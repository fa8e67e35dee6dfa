#pragma once

#include "platform/space/space.h"

/// Keeps its object at an offset from a target.
class OffsetFollower final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Update() override;

    Ref<GameObject> target;
    Vec3 offset{0, 7.5F, 0};
};

/// Trails behind and above a target, and looks at it.
class ChaseCameraFollow final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Update() override;

    Ref<GameObject> target;
    float distance = 10;
    float height = 5;
    float rotationDamping = 0;
    float heightDamping = 0;
};

/// Pitches and yaws its object after the virtual look axes, or after the pointer.
class PointerTiltRotator final : public Component {
public:
    static constexpr const char* kYawAxis = "LookX";
    static constexpr const char* kPitchAxis = "LookY";

    void Declare(Settings& settings) override;

private:
    void Start() override;
    void Update() override;

    // Each pair is pitch, then yaw.
    Vec2 rotationRange{70, 70};
    float rotationSpeed = 10;
    float dampingTime = 0.2F;
    bool mapVerticalDirectly = true;
    bool mapHorizontalDirectly = false;
    bool relative = true;

    Vec2 targetAngles;
    Vec2 followAngles;
    Vec2 followVelocity;
    Quat startRotation;
};

/// The higher the camera, the farther and fainter the shadows.
class HeightShadowAdapter final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Start() override { startShadowStrength = sunLight->shadowStrength; }
    void Update() override;

    Ref<Light> sunLight;
    // Each pair is the value at the lowest height, then at the highest.
    Vec2 heights{10, 1000};
    Vec2 shadowDistances{80, 10000};
    Vec2 shadowBiases{1, 0.1F};
    float adaptTime = 1;

    float smoothHeight = 0;
    float changeSpeed = 0;
    float startShadowStrength = 1;
};
