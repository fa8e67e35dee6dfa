#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class GameObject;
class PickingTarget;

/// Hands the first two touches, with the object under each, to every registered target. While no finger is down,
/// the left mouse button counts as one. Targets stay their widgets' property; one that is destroyed just drops out.
class TouchPicking {
public:
    static void Init();
    static void Reset();

    /// Ignored before Init.
    static void Register(const Ref<PickingTarget>& target);
    static void Unregister(const Ref<PickingTarget>& target);

    static void Tick();
    /// The nearest object with a collider under a point of the screen.
    static Ref<GameObject> Pick(Vec2 screenPosition);

private:
    static void RefreshFlags();
};
