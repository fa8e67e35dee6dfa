/*
 * Feeds virtual axes, buttons and pointer coordinates from press events, widget events, a slider
 * and the accelerometer. Relays that hold only a name go through VirtualInputRegistry on each
 * call, whereas AxisPressButton, and TiltAxisSource in its named-axis mapping, obtain an AxisState
 * in OnEnable and write to it directly until OnDisable removes it.
 */
#include "input/virtual/input_relays.h"

#include "input/virtual/virtual_input_registry.h"
#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

void AxisPressButton::Declare(Settings& settings) {
    settings.Add("axisName", axisName);
    settings.Add("axisValue", axisValue);
    settings.Add("responseSpeed", responseSpeed);
}

void AxisPressButton::OnEnable() {
    axis = VirtualInputRegistry::FindAxis(axisName);
    // An axis found under the name is shared, so two buttons with opposite values move one state.
    if (!axis) VirtualInputRegistry::AddAxis(axis = std::make_shared<AxisState>(axisName));
}

void AxisPressButton::OnDisable() {
    axis->Remove();
}

void AxisPressButton::StepTowards(float goal) {
    const float step = responseSpeed * Time::DeltaTime();
    // At speed 3 and a frame of 0.02 s the step is 0.06, so a press at 0 with goal 1 gives 0.06;
    // nearer than a step, the value lands on the goal.
    axis->Update(axis->Value() + std::clamp(goal - axis->Value(), -std::abs(step), std::abs(step)));
}

void ButtonEventRelay::PressNamed() {
    VirtualInputRegistry::PressButton(name);
}
void ButtonEventRelay::ReleaseNamed() {
    VirtualInputRegistry::ReleaseButton(name);
}
void ButtonEventRelay::AxisToPlusOne() {
    VirtualInputRegistry::SetAxisPlusOne(name);
}
void ButtonEventRelay::AxisToZero() {
    VirtualInputRegistry::SetAxisToZero(name);
}
void ButtonEventRelay::AxisToMinusOne() {
    VirtualInputRegistry::SetAxisMinusOne(name);
}
void ButtonEventRelay::Declare(Settings& settings) {
    settings.Require("name", name);
}

void AxisSliderRelay::OnSliderValue(float value) {
    // A slider at 0.25 gives -0.5, and its middle gives 0.
    VirtualInputRegistry::SetAxisValue(axisName, 2 * value - 1);
}
void AxisSliderRelay::Declare(Settings& settings) {
    settings.Require("axisName", axisName);
}

void TiltAxisSource::Declare(Settings& settings) {
    settings.Add("axisName", axisName);
    settings.Add("mapping", mapping);
    settings.Add("reference", reference);
    settings.Add("fullTiltAngle", fullTiltAngle);
    settings.Add("centreAngleOffset", centreAngleOffset);
}

void TiltAxisSource::OnEnable() {
    if (mapping == TiltMapping::NamedAxis) VirtualInputRegistry::AddAxis(axis = std::make_shared<AxisState>(axisName));
}

void TiltAxisSource::OnDisable() {
    // Null for the pointer mappings, which create no axis.
    if (axis) axis->Remove();
}

void TiltAxisSource::Update() {
    const Vec3 gravity = Input::Acceleration();
    const float lean = reference == TiltReference::Forward ? gravity.x : gravity.z;
    // A zero vector carries no direction, so it counts as level and the offset is left out.
    const float angle = gravity == Vec3(0) ? 0 : glm::degrees(std::atan2(lean, -gravity.y)) + centreAngleOffset;
    // With a full tilt of 25, an angle of 12.5 lies at 0.75 of the span and becomes 0.5.
    const float value = InverseLerp(-fullTiltAngle, fullTiltAngle, angle) * 2 - 1;
    switch (mapping) {
        case TiltMapping::NamedAxis: return axis->Update(value);
        case TiltMapping::PointerX: return VirtualInputRegistry::SetPointerX(value * kViewWidth);
        case TiltMapping::PointerY: return VirtualInputRegistry::SetPointerY(value * kViewWidth);
        case TiltMapping::PointerZ: return VirtualInputRegistry::SetPointerZ(value * kViewWidth);
    }
}
