#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <vector>

#include "platform/input/input.h"

/// The service behind Input: the queue of events, and what they add up to in this frame.
class InputState : public Tracked {
public:
    InputState();

    /// Counts the text fields that are being edited. From the next frame on, while there is one, Input sees no keys.
    void AddKeyboardCaptors(int count) { keyboardCaptors += count; }
    bool CapturedKeyWentDown(Key key) const { return keys.WentDown(ToInt(key)); }
    bool CapturedKeyHeld(Key key) const { return keys.now[ToInt(key)]; }
    /// Whether a text field has the keys in this frame.
    bool IsKeyboardCaptured() const { return keyboardCaptured; }

private:
    friend class Input;

    template <std::size_t count>
    struct Buttons {
        bool WentDown(int index) const { return now[index] && !before[index]; }
        bool WentUp(int index) const { return !now[index] && before[index]; }
        /// Refuses a second change in one frame.
        bool Set(int index, bool down) {
            if (now[index] != down && now[index] != before[index]) return false;
            now[index] = down;
            return true;
        }

        std::bitset<count> now, before;
    };

    Buttons<kKeyCount> GameKeys() const { return keyboardCaptured ? Buttons<kKeyCount>() : keys; }
    void BeginFrame();
    void ForgetLastFrame();

    // Each answers false, having changed nothing, when the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const MouseWheelEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const PadEvent& event);
    bool Apply(const PadPlugEvent& event);
    bool Apply(const AccelerationEvent& event);
    bool MoveFinger(const TouchEvent& event);
    void MovePointer(Vec2 position);

    std::vector<InputEvent> queue;

    Buttons<kKeyCount> keys;
    int keyboardCaptors = 0;
    bool keyboardCaptured = false;
    std::string typed;
    Buttons<kMouseButtonCount> mouseButtons;
    std::optional<Vec2> pointer;
    bool pointerMoved = false;
    float wheel = 0;
    std::vector<Touch> touches;
    std::optional<int> pointerFinger;
    bool mouseActsAsTouch = false;
    std::map<int, Gamepad> pads;
    std::optional<int> activePad;
    Gamepad noPad;
    Vec3 acceleration;
};
