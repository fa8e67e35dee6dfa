#pragma once

#include <string>
#include <variant>

#include "platform/core/math.h"
#include "platform/input/key.h"

// What devices report. Positions are in screen units: 640x360, y up.

NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};
/// UTF-8, with '\b' for a backspace and '\n' for return.
struct TextEvent {
    std::string text;
};
struct MouseMoveEvent {
    Vec2 position;
};
struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
};
struct MouseWheelEvent {
    float steps = 0;
};
struct TouchEvent {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};
/// From 0 to 1. A pad that was not announced is attached by its first event.
struct PadEvent {
    PadControl control = PadControl::Action1;
    float value = 1;
    int padId = 0;
};
struct PadPlugEvent {
    bool attached = true;
    int padId = 0;
    std::string name = {};
};
/// In g.
struct AccelerationEvent {
    Vec3 acceleration;
};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, MouseWheelEvent, TouchEvent,
                                PadEvent, PadPlugEvent, AccelerationEvent>;
