/*
 * Sorts SDL events by type and pushes their translation into Input. Keys, fingers and pads keep
 * state from one event to the next: a release is matched to what its press meant, a finger holds
 * its number until it lifts, and stick motion counts only for pads opened when they were plugged
 * in. Mouse and touch positions go through the window's Letterbox to become screen units.
 */
#include "platform/sdl/input_devices.h"

#include "platform/input/input.h"
#include "platform/sdl/letterbox.h"

namespace {

constexpr float kDeadZone = 0.2F;
/// Sticks rarely reach the very end of their range.
constexpr float kFullTilt = 0.9F;
// Marks a free place in `fingers`.
constexpr SDL_FingerID kNoFinger = -1;

Key KeyOf(const SDL_Keysym& symbol) {
    if (const std::optional<Key> key = KeyFromName(SDL_GetKeyName(symbol.sym))) return *key;
    // On a keyboard of another alphabet, a key goes by its place.
    return KeyFromName(SDL_GetScancodeName(symbol.scancode)).value_or(Key::None);
}

// Stretches what lies between the two limits to 0..1: a tilt of 0.2 or less gives 0, 0.55 gives
// 0.5, and 0.9 or more gives 1.
float WithoutDeadZone(float tilt) {
    return Clamp01((tilt - kDeadZone) / (kFullTilt - kDeadZone));
}

float AxisValue(SDL_GameController* pad, int axis) {
    return SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(axis)) / float{SDL_JOYSTICK_AXIS_MAX};
}

void PushPadButton(const SDL_ControllerButtonEvent& event) {
    // SDL returns null for a button that it has no name for.
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.button));
    if (const auto control = PadControlFromName(name ? name : ""))
        Input::Push(PadEvent{*control, event.state == SDL_PRESSED ? 1.0F : 0.0F, event.which});
}

}  // namespace

InputDevices::InputDevices(SDL_Window& window) : window(window) {
    // A sensor that fails to open leaves the handle null, so the search goes on. SDL sends updates
    // only for sensors that are open.
    for (int index = 0; index < SDL_NumSensors() && !accelerometer; ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) accelerometer.reset(SDL_SensorOpen(index));
}

void InputDevices::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Push(TextEvent{event.text.text});
        case SDL_MOUSEMOTION: return Input::Push(MouseMoveEvent{ToScreen({event.motion.x, event.motion.y})});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        case SDL_MOUSEWHEEL: return Input::Push(MouseWheelEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: return HandlePadPlug(event.cdevice);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return PushPadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return HandlePadAxis(event.caxis);
        case SDL_SENSORUPDATE: {
            // SDL reports the force that holds the device up; the game wants the way gravity pulls.
            const Vec3 support(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]);
            // In units of standard gravity: a device at rest that reports (0, 9.80665, 0) gives
            // (0, -1, 0).
            return Input::Push(AccelerationEvent{-support / SDL_STANDARD_GRAVITY});
        }
        default: return;
    }
}

void InputDevices::HandleKey(const SDL_KeyboardEvent& event) {
    // A reference, so that what a press stores here is what the release of the same physical key
    // sends.
    Key& key = heldAs[event.keysym.scancode];
    const bool down = event.state == SDL_PRESSED;
    if (down) key = KeyOf(event.keysym);
    if (!event.repeat) Input::Push(KeyEvent{key, down});
    // Unlike the key event, this is sent for repeats too, so a held key goes on typing.
    if (down && !TextOf(key).empty()) Input::Push(TextEvent{std::string(TextOf(key))});
}

void InputDevices::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL numbers left, middle and right 1, 2 and 3. Extra buttons stop here, or they would pass
    // for the middle one below.
    if (event.button > SDL_BUTTON_RIGHT) return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    // The position goes first, so that the click lands in the right place even if no motion was
    // reported before it.
    Input::Push(MouseMoveEvent{ToScreen({event.x, event.y})});
    Input::Push(MouseButtonEvent{button, event.state == SDL_PRESSED});
}

void InputDevices::HandleFinger(const SDL_TouchFingerEvent& event) {
    // Other touch devices, such as trackpads, do not report places in the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The game numbers fingers from 0, and gives a new one the lowest free number.
    const bool begins = event.type == SDL_FINGERDOWN, ends = event.type == SDL_FINGERUP;
    // A new finger looks for a free place, a known one for its own. If fingers 0 and 1 are down
    // and 0 lifts, the next touch becomes 0 while 1 keeps its number.
    auto finger = std::find(fingers.begin(), fingers.end(), begins ? kNoFinger : event.fingerId);
    if (finger == fingers.end() && !begins) return;
    // The list grows only when no place is free, and never shrinks, since that would renumber the
    // fingers still down.
    if (finger == fingers.end()) finger = fingers.emplace(finger);
    *finger = ends ? kNoFinger : event.fingerId;
    const TouchPhase phase = begins ? TouchPhase::Began : ends ? TouchPhase::Ended : TouchPhase::Moved;
    // SDL gives touch positions as fractions of the window, so they are scaled to its size first.
    Input::Push(
        TouchEvent{static_cast<int>(finger - fingers.begin()), phase, ToScreen(Vec2(event.x, event.y) * WindowSize())});
}

void InputDevices::HandlePadPlug(const SDL_ControllerDeviceEvent& event) {
    // `which` is an instance id when a pad is removed, but a device index when one is added. Pads
    // are kept by instance id, which the later events carry.
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (pads.erase(event.which) > 0) Input::Push(PadPlugEvent{false, event.which});
    } else if (SDL_GameController* pad = SDL_GameControllerOpen(event.which)) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(event.which);
        pads[id].reset(pad);
        const char* name = SDL_GameControllerName(pad);
        Input::Push(PadPlugEvent{true, id, name ? name : ""});
    }
}

void InputDevices::HandlePadAxis(const SDL_ControllerAxisEvent& event) {
    const auto pad = pads.find(event.which);
    if (pad == pads.end()) return;
    // Relies on SDL's order of axes: left x and y, right x and y, then the two triggers.
    if (event.axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        const bool left = event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        const float pull = WithoutDeadZone(event.value / float{SDL_JOYSTICK_AXIS_MAX});
        return Input::Push(PadEvent{left ? PadControl::LeftTrigger : PadControl::RightTrigger, pull, event.which});
    }
    const bool left = event.axis < SDL_CONTROLLER_AXIS_RIGHTX;
    const int xAxis = left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    // An event reports one axis, but the dead zone is round, so both are read from the pad. SDL's
    // y points down, hence the minus.
    const Vec2 tilt(AxisValue(pad->second.get(), xAxis), -AxisValue(pad->second.get(), xAxis + 1));
    // Changes the length and keeps the direction: a tilt of (0.33, 0.44) is 0.55 long and becomes
    // (0.3, 0.4).
    const Vec2 stick = Normalized(tilt) * WithoutDeadZone(glm::length(tilt));
    int control = ToInt(left ? PadControl::LeftStickUp : PadControl::RightStickUp);
    // The controls must be declared in the order up, down, left, right. For (0.3, 0.4) they get
    // 0.4, 0, 0 and 0.3; sending the zeros too releases the direction that the stick has left.
    for (const float value : {stick.y, -stick.y, -stick.x, stick.x})
        Input::Push(PadEvent{static_cast<PadControl>(control++), Clamp01(value), event.which});
}

Vec2 InputDevices::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    return {width, height};
}

// Uses the window's size and not the renderer's, because mouse positions come in window units,
// which differ from pixels on high-density displays.
Vec2 InputDevices::ToScreen(Vec2 windowPoint) const {
    const Vec2 size = WindowSize();
    return Letterbox(RoundToInt(size.x), RoundToInt(size.y)).ToScreen(windowPoint);
}
