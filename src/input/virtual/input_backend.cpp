/*
 * Implements the by-name stores of axes and buttons and the two backends that answer from them or
 * from real devices. On-screen input lands in AxisState and ButtonState entries, where a button
 * remembers the frame of its last press and release; the device backend maps names to axes and
 * keys on each query.
 */
#include "input/virtual/input_backend.h"

#include "input/virtual/virtual_input_registry.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace {

template <class State>
void AddOnce(std::map<std::string, std::shared_ptr<State>>& entries, const std::shared_ptr<State>& state,
             std::string_view kind) {
    if (!entries.emplace(state->Name(), state).second) {
        Log::Error("A virtual {} named {} is registered already", kind, state->Name());
    }
}

template <class State>
State& Ensure(std::map<std::string, std::shared_ptr<State>>& entries, const std::string& name) {
    // Indexing inserts a null pointer for a new name, which the next line fills in.
    std::shared_ptr<State>& state = entries[name];
    if (!state) state = std::make_shared<State>(name);
    return *state;
}

Key KeyOf(const std::string& name) {
    return KeyFromName(name).value_or(Key::None);
}

}  // namespace

void AxisState::Remove() const {
    // Passes a copy, since erasing the entry may destroy this object and its name during the call.
    VirtualInputRegistry::RemoveAxis(std::string(name));
}

void ButtonState::Press() {
    // Pressing a held button again leaves pressedFrame alone, so IsDown does not repeat.
    if (!std::exchange(held, true)) pressedFrame = Time::FrameCount();
}

void ButtonState::Release() {
    held = false;
    releasedFrame = Time::FrameCount();
}

bool ButtonState::IsDown() const {
    // A press made in frame 100 shows here in frame 101 and no longer in 102.
    return Time::FrameCount() == pressedFrame + 1;
}
bool ButtonState::IsUp() const {
    return Time::FrameCount() == releasedFrame + 1;
}
void ButtonState::Remove() const {
    VirtualInputRegistry::RemoveButton(std::string(name));
}

void InputBackend::AddAxis(const std::shared_ptr<AxisState>& axis) {
    AddOnce(axes, axis, "axis");
}
void InputBackend::AddButton(const std::shared_ptr<ButtonState>& button) {
    AddOnce(buttons, button, "button");
}

AxisState& TouchBackend::Axis(const std::string& name) {
    return Ensure(axes, name);
}
ButtonState& TouchBackend::Button(const std::string& name) {
    return Ensure(buttons, name);
}

float DeviceBackend::GetAxis(const std::string& name) {
    // An unknown name reads as 0, like an axis at rest.
    const std::optional<InputAxis> axis = EnumFromName<InputAxis>(name);
    return axis ? Input::GetAxis(*axis) : 0;
}

bool DeviceBackend::GetButton(const std::string& name) {
    return Input::GetKey(KeyOf(name));
}
bool DeviceBackend::GetButtonDown(const std::string& name) {
    return Input::GetKeyDown(KeyOf(name));
}
bool DeviceBackend::GetButtonUp(const std::string& name) {
    return Input::GetKeyUp(KeyOf(name));
}
Vec3 DeviceBackend::PointerPosition() const {
    return {Input::MousePosition(), 0};
}
void DeviceBackend::RefuseWrite() {
    throw std::logic_error("real devices cannot be set from code");
}
