#include "platform/space/space.h"

#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"

std::optional<SolidBox::Hit> SolidBox::Raycast(const Ray& ray, float maxDistance) {
    std::optional<Hit> first;
    for (const Ref<SolidBox>& box : Scene::FindComponents<SolidBox>()) {
        const Vec3 half = glm::abs(box->size * box->Object().WorldScale()) / 2.0F;
        const Vec3 centre = box->Object().Position() - ray.origin;
        float enter = 0;
        float leave = first ? first->distance : maxDistance;
        for (int axis = 0; axis < 3; ++axis) {
            const float along = ray.direction[axis];
            if (along == 0) {
                if (std::abs(centre[axis]) > half[axis]) leave = -1;
                continue;
            }
            enter = std::max(enter, (centre[axis] - std::copysign(half[axis], along)) / along);
            leave = std::min(leave, (centre[axis] + std::copysign(half[axis], along)) / along);
        }
        if (box->Enabled() && enter > 0 && enter <= leave) first = Hit{box, ray.At(enter), enter};
    }
    return first;
}

void SolidBox::Declare(Settings& settings) {
    settings.Add("size", size);
}

void RigidBody::Declare(Settings& settings) {
    settings.Add("velocity", velocity);
    settings.Add("angularVelocity", angularVelocity);
    settings.Add("drag", drag);
    settings.Add("angularDrag", angularDrag);
    settings.Add("kinematic", kinematic);
}

void RigidBody::FixedUpdate() {
    if (kinematic) return;
    velocity *= Clamp01(1 - drag * Time::kFixedStep);
    angularVelocity *= Clamp01(1 - angularDrag * Time::kFixedStep);
    Object().SetPosition(Object().Position() + velocity * Time::kFixedStep);
    Object().SetRotation(FromEuler(angularVelocity * Time::kFixedStep) * Object().Rotation());
}

void SpringJoint::Connect(const Ref<RigidBody>& body) {
    connected = body;
    if (body) grip = Object().Position() - body->Object().Position();
}

void SpringJoint::FixedUpdate() {
    if (!connected) return;
    const Vec3 gap = Object().Position() - grip - connected->Object().Position();
    const float stretch = glm::length(gap) - maxDistance;
    if (stretch <= 0) return;
    connected->velocity += (Normalized(gap) * stretch * spring - connected->velocity * damper) * Time::kFixedStep;
}

Ref<Lens> Lens::Main() {
    return Scene::FindComponent<Lens>();
}

Ray Lens::ScreenPointToRay(Vec2 point) const {
    const Vec2 half(kViewWidth / 2, kViewHeight / 2);
    const Vec2 slope = (point - half) / half.y * std::tan(glm::radians(fieldOfView / 2));
    return {Object().Position(), Object().Rotation() * Normalized(Vec3(slope, 1))};
}

void Lens::Declare(Settings& settings) {
    settings.Add("fieldOfView", fieldOfView);
}

void Light::Declare(Settings& settings) {
    settings.Add("shadowStrength", shadowStrength);
    settings.Add("shadowBias", shadowBias);
}

float SmoothDamp(float current, float target, float& speed, float smoothTime) {
    // The exact motion of a critically damped spring over this frame.
    const float stiffness = 2 / std::max(smoothTime, 1e-4F);
    const float gap = current - target;
    const float drift = (speed + stiffness * gap) * Time::DeltaTime();
    const float decay = std::exp(-stiffness * Time::DeltaTime());
    const float newGap = (gap + drift) * decay;
    speed = (speed - stiffness * drift) * decay;
    if (gap * newGap >= 0) return target + newGap;
    speed = 0;
    return target;
}

void LookAt(GameObject& object, Vec3 point) {
    object.SetRotation(LookRotation(point - object.Position()));
}

Vec3 ForwardOf(const GameObject& object) {
    return object.Rotation() * Vec3(0, 0, 1);
}
