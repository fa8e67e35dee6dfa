#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Camera;

/// Converts between the level, the fixed reference space and the HUD while the camera is zoomed. Without Init, as on
/// the desktop, it goes by the scene's main camera.
class TouchCamera {
public:
    static void Init();

    static Ref<Camera> GetCamera();
    static Ref<Camera> GetReferenceCamera();
    static Ref<Camera> GetHudCamera();

    /// The part of the level that shows.
    static Rect GetView();
    static Vec2 GetViewOrigin() { return GetView().Min(); }
    static Vec2 GetViewSize() { return GetView().Size(); }
    /// More than `margin` inside the view.
    static bool IsInView(Vec2 point, float margin);

    static Vec2 ScreenToReference(Vec2 screen);
    static Vec2 ScreenToNormalized(Vec2 screen);
    static Vec2 ScreenToUi(Vec2 screen);
    static Vec2 ReferenceToHud(Vec2 point);
    /// Widgets are drawn by the HUD's camera.
    static Vec2 ReferenceToUi(Vec2 point) { return ReferenceToHud(point); }
    /// The point of the level that shows at a point of the reference space.
    static Vec2 ReferenceToWorld(Vec2 point);
    /// The same, kept within the view.
    static Vec2 ScreenToWorldClamped(Vec2 point);
    /// The same for a camera that stands in the middle of the level at zoom 2.
    static Vec2 ReferenceToWorldCentred(Vec2 point);
    static Vec2 WorldToReference(Vec2 point);
    /// A point of the level as a fraction of the visible view.
    static Vec2 WorldToViewNormalized(Vec2 point);
};
