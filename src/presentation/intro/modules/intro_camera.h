#pragma once

#include "platform/tween/ease.h"
#include "presentation/intro/modules/intro_module.h"

class Camera;
class IntroCameraPoint;

/// Moves and zooms the main camera between an intro's camera points.
class IntroCamera {
public:
    /// Starts at the default point, when there is one.
    static void Init(const Ref<Camera>& camera, const Ref<GameObject>& introRoot);
    static void Reset();

    /// Done when the camera has arrived, whatever the zoom is doing; with an unknown name, never.
    static void MoveTo(std::string_view pointName, Ease ease, float zoomSeconds, float moveSeconds);
    /// Back to the whole stage. A move in progress goes on.
    static void ResetView();
    static bool IsDone();

private:
    void AddPoint(GameObject& object);
    void StartMove(const IntroCameraPoint& point, Ease ease, float zoomSeconds, float moveSeconds) const;
    void SnapToDefault() const;
    void SnapTo(const IntroCameraPoint& point) const;
    static void MarkDone();

    Ref<Camera> camera;
    intro_module::Table<IntroCameraPoint> points;
    bool done = false;
};
