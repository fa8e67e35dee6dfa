#pragma once

#include <optional>
#include <string_view>

#include "platform/core/named_enum.h"

// clang-format off
/// Keys that type a character have its code.
NAMED_ENUM(Key,
    None = 0, Backspace = 8, Tab = 9, Return = 13, Pause = 19, Escape = 27, Space = 32,
    Quote = 39, Comma = 44, Minus, Period, Slash,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Up = 273, Down, Right, Left, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightCtrl, LeftCtrl, RightAlt, LeftAlt, Menu = 319);

/// Action1 to Action4 are the bottom, right, left and top face buttons. Each direction of a stick is a control of
/// its own, from 0 to 1.
NAMED_ENUM(PadControl,
    Action1, Action2, Action3, Action4, LeftBumper, RightBumper, LeftTrigger, RightTrigger, Start, Back,
    LeftStickButton, RightStickButton, DPadUp, DPadDown, DPadLeft, DPadRight,
    LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight);
// clang-format on

NAMED_ENUM(MouseButton, Left, Right, Middle);

inline constexpr int kKeyCount = ToInt(Key::LeftAlt) + 1;
inline constexpr int kPadControlCount = ToInt(PadControl::RightStickRight) + 1;
inline constexpr int kMouseButtonCount = ToInt(MouseButton::Middle) + 1;

/// By SDL's names ("Left Shift", "Keypad +", "7") or the enumerators'. Case, spaces and underscores do not matter.
std::optional<Key> KeyFromName(std::string_view name);
/// What a key types by itself as it goes down, where the system's text gives nothing for it: return and enter end
/// a line, backspace rubs out. Empty for any other key.
std::string_view TextOf(Key key);
/// By SDL's names ("a", "start", "dpup", "leftshoulder") or the enumerators'.
std::optional<PadControl> PadControlFromName(std::string_view name);
