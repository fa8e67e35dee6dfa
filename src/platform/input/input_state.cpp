/*
 * Turns queued device events into the state of one frame. BeginFrame runs in the engine's input
 * phase: it makes the last frame's state the "before", clears what lasts a single frame, then
 * applies events in order until an Apply refuses. The refused event and those behind it stay
 * queued, which keeps their order and stops a quick press and release from cancelling out unseen.
 * Mouse buttons, fingers and pads depend on each other here, since a finger can work the pointer
 * and a mouse can act as a finger.
 */
#include "platform/input/input_state.h"

#include "platform/core/engine.h"

namespace {

constexpr int kMouseFinger = 1000;
constexpr int kLeftButton = ToInt(MouseButton::Left);

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

InputState::InputState() {
    Engine::Current().EveryFrame(Phase::Input, {this, &InputState::BeginFrame});
}

void InputState::BeginFrame() {
    ForgetLastFrame();
    // Fixed here for the whole frame, so a text field that opens midway does not change the
    // answers.
    keyboardCaptured = keyboardCaptors > 0;
    std::size_t taken = 0;
    while (taken < queue.size() && std::visit([this](const auto& event) { return Apply(event); }, queue[taken]))
        ++taken;
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(taken));
}

void InputState::ForgetLastFrame() {
    keys.before = keys.now;
    mouseButtons.before = mouseButtons.now;
    typed.clear();
    pointerMoved = false;
    wheel = 0;
    // Has to come before the phases are reset below, or ended fingers would pass for resting ones
    // and never leave.
    std::erase_if(touches, [](const Touch& touch) { return IsOver(touch.phase); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (auto& [id, pad] : pads) pad.before = pad.now;
}

bool InputState::Apply(const KeyEvent& event) {
    // A pad that is lying idle gives way to the keyboard.
    if (event.down && activePad && pads[*activePad].now == noPad.now) activePad.reset();
    // A key that the game has no name for still counts as "any key".
    const int index = ToInt(event.key);
    // Unnamed keys share the slot of None, so a second one changing the other way in the same
    // frame waits.
    return keys.Set(index >= 0 && index < kKeyCount ? index : ToInt(Key::None), event.down);
}

bool InputState::Apply(const TextEvent& event) {
    typed += event.text;
    return true;
}

bool InputState::Apply(const MouseMoveEvent& event) {
    // A click is seen where it happened.
    if (mouseButtons.now != mouseButtons.before) return false;
    // While the button is up there is no mouse finger; MoveFinger then accepts the move without
    // effect and only the pointer follows.
    if (mouseActsAsTouch && !MoveFinger({kMouseFinger, TouchPhase::Moved, event.position})) return false;
    MovePointer(event.position);
    return true;
}

bool InputState::Apply(const MouseButtonEvent& event) {
    if (mouseActsAsTouch && event.button == MouseButton::Left)
        return Apply(
            TouchEvent{kMouseFinger, event.down ? TouchPhase::Began : TouchPhase::Ended, pointer.value_or(Vec2())});
    return mouseButtons.Set(ToInt(event.button), event.down);
}

bool InputState::Apply(const MouseWheelEvent& event) {
    wheel += event.steps;
    return true;
}

bool InputState::Apply(const TouchEvent& event) {
    // Without a pointer finger, the next one to begin takes the role and keeps it until it ends.
    // Fingers already down do not inherit it.
    const bool worksPointer = pointerFinger ? event.fingerId == *pointerFinger : event.phase == TouchPhase::Began;
    // The buttons are checked before MoveFinger, which changes the touch once it accepts; refusing
    // after that would apply the event twice.
    if ((worksPointer && mouseButtons.now != mouseButtons.before) || !MoveFinger(event)) return false;
    if (!worksPointer) return true;
    MovePointer(event.position);
    mouseButtons.Set(kLeftButton, !IsOver(event.phase));
    pointerFinger = IsOver(event.phase) ? std::nullopt : std::optional(event.fingerId);
    return true;
}

bool InputState::Apply(const PadEvent& event) {
    if (!pads[event.padId].attached) Apply(PadPlugEvent{true, event.padId});
    Gamepad& pad = pads[event.padId];
    const bool changed = pad.WasPressed(event.control) || pad.WasReleased(event.control);
    // A control that crossed half way in this frame may not cross back: after 0 to 1, a 0 waits,
    // but 0.8 is applied.
    if (changed && Gamepad::Counts(event.value) != pad.IsPressed(event.control)) return false;
    pad.now[ToInt(event.control)] = Clamp01(event.value);
    // Letting go of a control does not make its pad the active one.
    if (event.value > 0) activePad = event.padId;
    return true;
}

bool InputState::Apply(const PadPlugEvent& event) {
    // A pad that is pulled out keeps its place, since the game may still be holding on to it.
    Gamepad& pad = pads[event.padId];
    if (pad.attached == event.attached) return true;
    // The reset below would wipe a change that the game has not seen yet.
    if (pad.now != pad.before) return false;
    pad = {};
    pad.attached = event.attached;
    pad.name = event.name;
    if (activePad == event.padId) activePad.reset();
    if (event.attached && !activePad) activePad = event.padId;
    return true;
}

bool InputState::Apply(const AccelerationEvent& event) {
    acceleration = event.acceleration;
    return true;
}

bool InputState::MoveFinger(const TouchEvent& event) {
    const auto touch = std::find_if(touches.begin(), touches.end(),
                                    [&](const Touch& other) { return other.fingerId == event.fingerId; });
    if (touch == touches.end()) {
        // A move or end of an unknown finger is dropped, not refused, as waiting would block the
        // queue for good.
        if (event.phase == TouchPhase::Began) touches.push_back({event.fingerId, event.phase, event.position, {}});
        return true;
    }
    // Holds Began for a full frame, and keeps an ended finger's id from being reused before the
    // old touch is gone.
    if (touch->phase == TouchPhase::Began || IsOver(touch->phase)) return false;
    if (IsOver(event.phase))
        touch->phase = event.phase;
    else if (event.position != touch->position)
        touch->phase = TouchPhase::Moved;
    // Several moves in one frame add up: 10 to 13 to 15 gives 5.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    return true;
}

void InputState::MovePointer(Vec2 position) {
    // An unset pointer differs from every position, so the first move always counts.
    pointerMoved |= pointer != position;
    pointer = position;
}
