/*
 * Drives four independent scene components: a fixed-offset follower, a chase camera, a tilt that
 * answers to the pointer or to virtual axes, and an adapter that fits shadows to the height above
 * ground. Each declares its settings by name and then works once per frame in Update. The first
 * three move or turn their own object, while the last writes to the sun light and to the shared
 * shadow quality.
 */
#include "input/rigs/camera_rigs.h"

#include "input/virtual/virtual_input_registry.h"
#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

void OffsetFollower::Declare(Settings& settings) {
    settings.Require("target", target);
    settings.Add("offset", offset);
}

void OffsetFollower::Update() {
    Object().SetPosition(target->Position() + offset);
}

void ChaseCameraFollow::Declare(Settings& settings) {
    settings.Add("target", target);
    settings.Add("distance", distance);
    settings.Add("height", height);
    settings.Add("rotationDamping", rotationDamping);
    settings.Add("heightDamping", heightDamping);
}

void ChaseCameraFollow::Update() {
    // The target is an optional setting here, unlike the follower's, so it may be absent.
    if (!target) return;
    // Damping times frame time is the share of the remaining gap closed in this frame: 3 at 0.02
    // seconds closes 6 percent.
    const float yaw = LerpAngle(Object().EulerAngles().y, target->EulerAngles().y, rotationDamping * Time::DeltaTime());
    Vec3 position = target->Position() - FromEuler({0, yaw, 0}) * Vec3(0, 0, distance);
    // Replaces the height computed above, so that height eases at its own rate, apart from the
    // turn.
    position.y = Lerp(Object().Position().y, target->Position().y + height, heightDamping * Time::DeltaTime());
    Object().SetPosition(position);
    // Must follow SetPosition, since the direction to the target depends on the new place.
    LookAt(Object(), target->Position());
}

void PointerTiltRotator::Declare(Settings& settings) {
    settings.Add("rotationRange", rotationRange);
    settings.Add("rotationSpeed", rotationSpeed);
    settings.Add("dampingTime", dampingTime);
    settings.Add("mapVerticalDirectly", mapVerticalDirectly);
    settings.Add("mapHorizontalDirectly", mapHorizontalDirectly);
    settings.Add("relative", relative);
}

void PointerTiltRotator::Start() {
    // Update lays the tilt on top of this, so the object keeps the orientation it was placed with.
    startRotation = Object().LocalRotation();
}

void PointerTiltRotator::Update() {
    constexpr float kHalfTurn = 180;
    // Index 0 is pitch and index 1 is yaw, so the vertical pointer position comes first.
    const Vec2 pointer(Input::MousePosition().y / kViewHeight, Input::MousePosition().x / kViewWidth);
    for (int i = 0; i < 2; ++i) {
        // The range spans both sides: 70 allows -35 to 35.
        const float limit = std::abs(rotationRange[i]) / 2;
        float& angle = targetAngles[i];
        if (relative) {
            if (std::abs(angle) > kHalfTurn) {
                const float fullTurn = std::copysign(2 * kHalfTurn, angle);
                // Both angles shift by the same full turn, so the gap between them, and with it
                // the damped motion, stays as it was: 190 and 185 become -170 and -175.
                angle -= fullTurn;
                followAngles[i] -= fullTurn;
            }
            const float input = VirtualInputRegistry::GetAxis(i == 0 ? kPitchAxis : kYawAxis);
            const bool direct = i == 0 ? mapVerticalDirectly : mapHorizontalDirectly;
            // Mapped directly, the axis sets the angle, so 0.5 with a limit of 35 gives 17.5 and
            // letting go returns to 0. Otherwise it adds to the angle, which stays where it was
            // left.
            angle = std::clamp(direct ? input * limit : angle + input * rotationSpeed, -limit, limit);
        } else {
            angle = Lerp(-limit, limit, pointer[i]);
        }
        followAngles[i] = SmoothDamp(followAngles[i], angle, followVelocity[i], dampingTime);
    }
    Object().SetLocalRotation(startRotation * FromEuler({-followAngles.x, followAngles.y, 0}));
}

void HeightShadowAdapter::Declare(Settings& settings) {
    settings.Require("sunLight", sunLight);
    settings.Add("heights", heights);
    settings.Add("shadowDistances", shadowDistances);
    settings.Add("shadowBiases", shadowBiases);
    settings.Add("adaptTime", adaptTime);
}

void HeightShadowAdapter::Update() {
    const auto ground = SolidBox::Raycast({Lens::Main()->Object().Position(), {0, -1, 0}});
    const float height = ground ? ground->distance : Object().Position().y;
    // A difference of 1 or less is ignored, so small bumps in the ground do not stir the shadows.
    if (std::abs(height - smoothHeight) > 1) smoothHeight = SmoothDamp(smoothHeight, height, changeSpeed, adaptTime);
    const float share = InverseLerp(heights[0], heights[1], smoothHeight);
    Service<ShadowQuality>().distance = Lerp(shadowDistances[0], shadowDistances[1], share);
    // Eases out, so the bias changes fastest near the lower height: a share of 0.5 already gives
    // 0.75.
    sunLight->shadowBias = Lerp(shadowBiases[0], shadowBiases[1], 1 - (1 - share) * (1 - share));
    sunLight->shadowStrength = Lerp(startShadowStrength, 0, share);
}
