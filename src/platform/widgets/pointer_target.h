#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// The mouse, or one finger.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = kMouse;
    /// In view units.
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
};

/// A component that hears of pointers over its object's collider, which lies on one of the interface layers. Only the
/// nearest collider under a pointer counts, so one without a target still covers what lies behind it.
class PointerTarget : public Component {
public:
    PointerTarget();

    virtual void OnPointerEnter(const Pointer& /*pointer*/) {}
    /// Every frame.
    virtual void OnPointerOver(const Pointer& /*pointer*/) {}
    virtual void OnPointerExit(const Pointer& /*pointer*/) {}
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Drag and Up go to the target that was pressed, wherever the pointer is by then.
    virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// Released over the target that was pressed.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}

    /// Whether that pointer is over an object with a live target.
    static bool IsUnder(int pointerId = Pointer::kMouse);
};
