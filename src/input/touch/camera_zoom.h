#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// On the game camera: takes the zoom to its target in equal steps, and keeps the view on the follow target without
/// showing anything outside the level.
class CameraZoomRig final : public Component {
public:
    void StartZoom(int steps, float value);
    void SetFollowTarget(Vec2 point) { followTarget = point; }
    /// The whole level, at once: no zoom under way, and nothing to follow.
    void Rest();
    /// The nearest place for the camera from which it sees only the level.
    Vec2 ClampToLevel(Vec2 point) const;

private:
    void Update() override;
    /// After the scheduler's ticks, which say what to follow.
    int UpdateOrder() const override { return 1; }
    void StepZoom();

    Vec2 followTarget{};
    float zoom = 1;
    float targetZoom = 1;
    float step = 0;
};

/// The touch edition's zoom, from the whole level (1) to a close view that follows the player (3), and the two-finger
/// gestures that work it. Without a rig, as on the desktop, the camera is left alone.
class CameraZoom {
public:
    /// A relative value is taken off the present zoom, so a positive one zooms out.
    enum class Change { Absolute, Relative };
    enum class Gesture { None = 0, Pinch = 1, Pan = 2 };

    static void Init();
    static void SetZoom(Change change, int steps, float value);
    /// Back to the whole level.
    static void Reset();
    /// The whole level at once, for a camera that has been put at rest from outside: the rig would otherwise go on
    /// keeping it where its own zoom would see only the level.
    static void Rest();
    /// Needs two fingers on the screen.
    static void ProcessPinch();
    static void Follow(Vec2 point);

    /// The close-up level has one fixed view, which no gesture changes.
    static bool IsViewFixed();

    static bool IsAtMinimum() { return Get().atMinimum; }
    static void SetAtMinimum(bool value) { Get().atMinimum = value; }
    static float GetZoom() { return Get().zoom; }
    static void SetZoomValue(float value) { Get().zoom = value; }
    static Gesture GetGesture() { return Get().gesture; }
    static void SetGesture(Gesture value) { Get().gesture = value; }
    /// From a pan until the fingers lift, the camera has no speed limit.
    static bool IsPanning() { return Get().panning; }
    static void EndPan() { Get().panning = false; }

private:
    static CameraZoom& Get();
    static void CloseInOnPlayer();
    static void Pan(Vec2 movement);

    Ref<CameraZoomRig> rig;
    Vec2 panTarget{};
    float zoom = 1;
    Gesture gesture = Gesture::None;
    bool panning = false;
    bool atMinimum = true;
};
