/*
 * A static front for the one InputState service. The queries read the state that its BeginFrame
 * last built, while the Push functions only append to its queue, so a pushed event is not visible
 * to a query until a later frame has applied it. Key queries go through GameKeys, which reads as
 * all up while a text field has the keyboard.
 */
#include "platform/input/input.h"

#include "platform/core/service.h"
#include "platform/input/input_state.h"

namespace {

InputState& State() {
    return Service<InputState>();
}

// Leaves out None, whose slot collects the keys without a name, and guards the bitset's range.
bool Exists(Key key) {
    return ToInt(key) > 0 && ToInt(key) < kKeyCount;
}

}  // namespace

bool Input::GetKey(Key key) {
    return Exists(key) && State().GameKeys().now[ToInt(key)];
}

bool Input::GetKeyDown(Key key) {
    return Exists(key) && State().GameKeys().WentDown(ToInt(key));
}

bool Input::GetKeyUp(Key key) {
    // When a text field takes the keyboard, before reads as empty too, so a key held at that
    // moment reports no release.
    return Exists(key) && State().GameKeys().WentUp(ToInt(key));
}

bool Input::AnyKey() {
    return State().GameKeys().now.any() || State().mouseButtons.now.any();
}

bool Input::AnyKeyDown() {
    const InputState& state = State();
    const auto keys = state.GameKeys();
    return (keys.now & ~keys.before).any() || (state.mouseButtons.now & ~state.mouseButtons.before).any();
}

float Input::GetAxis(InputAxis axis) {
    // Opposite keys cancel out: Right and A together give 1 - 1 = 0.
    const auto either = [](Key arrow, Key letter) { return GetKey(arrow) || GetKey(letter) ? 1.0F : 0.0F; };
    return axis == InputAxis::Horizontal ? either(Key::Right, Key::D) - either(Key::Left, Key::A)
                                         : either(Key::Up, Key::W) - either(Key::Down, Key::S);
}

const std::string& Input::TypedText() {
    return State().typed;
}

Vec2 Input::MousePosition() {
    return State().pointer.value_or(Vec2(-1));
}

bool Input::HasPointer() {
    return State().pointer.has_value();
}

bool Input::MouseMoved() {
    return State().pointerMoved;
}

bool Input::GetMouseButton(MouseButton button) {
    return State().mouseButtons.now[ToInt(button)];
}

bool Input::GetMouseButtonDown(MouseButton button) {
    return State().mouseButtons.WentDown(ToInt(button));
}

bool Input::GetMouseButtonUp(MouseButton button) {
    return State().mouseButtons.WentUp(ToInt(button));
}

float Input::MouseWheel() {
    return State().wheel;
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}

Touch Input::GetTouch(int index) {
    // An index outside the list throws std::out_of_range.
    return State().touches.at(index);
}

void Input::SetMouseActsAsTouch(bool acts) {
    State().mouseActsAsTouch = acts;
}

const Gamepad& Input::ActivePad() {
    const InputState& state = State();
    return state.activePad ? state.pads.at(*state.activePad) : state.noPad;
}

Vec3 Input::Acceleration() {
    return State().acceleration;
}

void Input::Push(InputEvent event) {
    State().queue.push_back(std::move(event));
}

void Input::PushKeyPress(Key key) {
    // The release is refused in the frame that applied the press, which is what holds the key for
    // one frame.
    Push(KeyEvent{key, true});
    Push(KeyEvent{key, false});
}

void Input::PushPadPress(PadControl control) {
    Push(PadEvent{control, 1});
    Push(PadEvent{control, 0});
}

void Input::PushClick(Vec2 position) {
    // The move goes first so that the press finds the pointer in place.
    Push(MouseMoveEvent{position});
    Push(MouseButtonEvent{MouseButton::Left, true});
    Push(MouseButtonEvent{MouseButton::Left, false});
}

void Input::PushLeftStick(Vec2 direction, int padId) {
    // All four halves are sent, so that a direction held earlier is let go: (-0.3, 1) sends up 1,
    // down 0, left 0.3, right 0.
    Push(PadEvent{PadControl::LeftStickUp, Clamp01(direction.y), padId});
    Push(PadEvent{PadControl::LeftStickDown, Clamp01(-direction.y), padId});
    Push(PadEvent{PadControl::LeftStickLeft, Clamp01(-direction.x), padId});
    Push(PadEvent{PadControl::LeftStickRight, Clamp01(direction.x), padId});
}

bool Input::HasPendingEvents() {
    return !State().queue.empty();
}
