#pragma once

#include <span>
#include <string>

#include "platform/core/callback.h"
#include "platform/input/gamepad.h"
#include "platform/input/input_event.h"

NAMED_ENUM(InputAxis, Horizontal, Vertical);

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 deltaPosition;
};

/// The devices in this frame. Positions are in screen units (640x360, y up); Camera turns them into world positions.
/// "Down" and "Up" hold for exactly one frame, and even the shortest press is held for one.
class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// A key or a mouse button is held.
    static bool AnyKey();
    static bool AnyKeyDown();
    /// -1, 0 or 1, from the arrows and W A S D.
    static float GetAxis(InputAxis axis);
    /// What was typed in this frame: UTF-8, with '\b' for a backspace and '\n' for return.
    static const std::string& TypedText();

    /// The first finger on the screen also works the pointer and its left button.
    static Vec2 MousePosition();
    /// False until the pointer has first moved.
    static bool HasPointer();
    static bool MouseMoved();
    static bool GetMouseButton(MouseButton button = MouseButton::Left);
    static bool GetMouseButtonDown(MouseButton button = MouseButton::Left);
    static bool GetMouseButtonUp(MouseButton button = MouseButton::Left);
    /// Steps away from the player in this frame.
    static float MouseWheel();

    /// Oldest first. A finger is still listed in the frame it ends.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static Touch GetTouch(int index);
    /// Makes the left mouse button a finger, so that touch controls work without a touch screen.
    static void SetMouseActsAsTouch(bool acts);

    /// The pad that was plugged in or used last. When there is none, or the keyboard has been used since, it is one
    /// that is not attached, with everything at rest.
    static const Gamepad& ActivePad();

    static Vec3 Acceleration();

    /// The one way in, for the window, tests, scripts and bots alike. Events take effect in order from the next frame
    /// on; one that would hide an earlier one waits a frame more.
    static void Push(InputEvent event);
    /// Down for one frame, then up.
    static void PushKeyPress(Key key);
    static void PushPadPress(PadControl control);
    static void PushClick(Vec2 position);
    /// Both directions of both axes of the left stick.
    static void PushLeftStick(Vec2 direction, int padId = 0);
    /// Events are still waiting for their frame.
    static bool HasPendingEvents();
};
