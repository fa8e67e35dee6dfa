#pragma once

#include "platform/core/math.h"
#include "platform/tween/ease.h"
#include "presentation/intro/modules/intro_module.h"

class Camera;
class IntroCameraPoint;

/// Moves and zooms the main camera between an intro's camera points.
class IntroCamera {
public:
    /// The camera always stands here.
    static constexpr float kCameraZ = -10;

    /// Starts at the default point, when there is one.
    static void Init(const Ref<Camera>& camera, const Ref<GameObject>& introRoot);
    static void Reset();

    /// Done when the camera has arrived, whatever the zoom is doing; with an unknown name, never.
    static void MoveTo(std::string_view pointName, Ease ease, float zoomTime, float moveTime);
    /// Back to the whole stage. A move in progress goes on.
    static void ResetView();
    static bool IsDone();

private:
    void AddPoint(GameObject& object);
    /// Towards the target, in the times and with the ease that the last move stored.
    void StartMove() const;
    void SnapToDefault() const;
    void SnapTo(const IntroCameraPoint& point) const;
    static void MarkDone();

    Ref<GameObject> introRoot;
    Ref<Camera> camera;
    bool done = false;
    float targetZoom = 1;
    Vec3 targetPosition{0, 0, kCameraZ};
    float zoomTime = 1;
    float moveTime = 1;
    Ease ease = Ease::InOutSine;
    intro_module::Table<IntroCameraPoint> points;
};
