#pragma once

#include <optional>

#include "platform/core/curve.h"
#include "platform/scene/coroutine.h"
#include "platform/space/space.h"

// Parts of a first-person camera. Its controller owns them, and starts their coroutines on itself.

/// Turns a camera to whatever its parent is heading for.
class ForwardFocus {
public:
    ForwardFocus(Ref<Lens> camera, Ref<GameObject> parent, Vec3 cameraOffset)
        : camera(std::move(camera)), parent(std::move(parent)), cameraOffset(cameraOffset) {}

    void SetCamera(const Ref<Lens>& lens) { camera = lens; }
    void SetParent(const Ref<GameObject>& object) { parent = object; }
    void FindFocusPoint();
    void ApplyFocus() const;

private:
    Ref<Lens> camera;
    Ref<GameObject> parent;
    Vec3 cameraOffset;
    std::optional<Vec3> lookAtPoint;
};

/// The sway of a walker's head.
class CurveHeadBob {
public:
    void Setup(const Lens& camera, float interval);
    /// The camera's local position for this frame.
    Vec3 BobOffset(float speed);

    Vec2 bobRange{0.33F, 0.33F};
    Curve bobCurve{{0, 0}, {0.5F, 1}, {1, 0}, {1.5F, -1}, {2, 0}};
    float verticalToHorizontalRatio = 1;

private:
    Vec2 cyclePosition;
    Vec2 cameraStart;
    float baseInterval = 1;
    float curveEndTime = 0;
};

/// A dip and a recovery, each `duration` long.
class LinearBobCycle {
public:
    float Offset() const { return offset; }
    Coroutine BobCycle();

    float duration = 0;
    float amount = 0;

private:
    float offset = 0;
};

/// Widens the view for a sprint, and narrows it again. Each starts from the view as it is.
class FieldOfViewPulse {
public:
    /// Throws without a camera or a curve.
    void Setup(const Ref<Lens>& lens);
    void ChangeCamera(const Ref<Lens>& lens) { camera = lens; }
    Coroutine RaiseFov();
    Coroutine LowerFov();

    float increase = 3;
    float timeToIncrease = 1;
    float timeToDecrease = 1;
    std::optional<Curve> increaseCurve;

private:
    float Progress() const { return std::abs((camera->fieldOfView - startFieldOfView) / increase); }
    void Show(float share) {
        camera->fieldOfView = startFieldOfView + increaseCurve.value().Evaluate(share) * increase;
    }

    Ref<Lens> camera;
    float startFieldOfView = 0;
};
