#pragma once

#include <array>
#include <string>

#include "platform/core/math.h"
#include "platform/input/key.h"

/// One controller in this frame. A control counts as pressed from half way.
class Gamepad {
public:
    bool IsAttached() const { return attached; }
    /// What the device calls itself; may be empty.
    const std::string& Name() const { return name; }

    float Value(PadControl control) const { return now[ToInt(control)]; }
    bool IsPressed(PadControl control) const { return Counts(Value(control)); }
    bool WasPressed(PadControl control) const { return IsPressed(control) && !Counts(before[ToInt(control)]); }
    bool WasReleased(PadControl control) const { return !IsPressed(control) && Counts(before[ToInt(control)]); }
    /// Start or Back.
    bool CommandWasPressed() const { return WasPressed(PadControl::Start) || WasPressed(PadControl::Back); }
    /// Any control but the sticks' directions.
    bool AnyButtonIsPressed() const;
    bool AnyButtonWasPressed() const;

    /// -1 to 1, y up; exactly zero at rest.
    Vec2 LeftStick() const { return Direction(PadControl::LeftStickUp); }
    Vec2 DPad() const { return Direction(PadControl::DPadUp); }

private:
    friend class InputState;

    static bool Counts(float value) { return value >= 0.5F; }
    Vec2 Direction(PadControl up) const;

    std::array<float, kPadControlCount> now{};
    std::array<float, kPadControlCount> before{};
    std::string name;
    bool attached = false;
};
