/*
 * Answers for groups of controls from the pad's two arrays, now and before.
 */
#include "platform/input/gamepad.h"

namespace {

// Relies on PadControl declaring the sticks' directions last.
constexpr int kButtonCount = ToInt(PadControl::LeftStickUp);

}  // namespace

bool Gamepad::AnyButtonIsPressed() const {
    return std::any_of(now.begin(), now.begin() + kButtonCount, Counts);
}

bool Gamepad::AnyButtonWasPressed() const {
    for (int button = 0; button < kButtonCount; ++button)
        if (WasPressed(static_cast<PadControl>(button))) return true;
    return false;
}

Vec2 Gamepad::Direction(PadControl up) const {
    // Each group is declared as up, down, left, right.
    const float* values = &now[ToInt(up)];
    // Up at 1 and right at 0.5 give (0.5, 1).
    return {values[3] - values[2], values[0] - values[1]};
}
