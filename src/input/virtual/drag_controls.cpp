/*
 * Turns pointer and finger positions into values of virtual axes. TwoAxisControl creates and
 * registers the axes on enabling; DragStick writes them from pointer events, PointerPad from
 * Update as long as it tracks a finger. Both go through SetAxes, which skips an axis that is not
 * in use.
 */
#include "input/virtual/drag_controls.h"

#include "input/virtual/virtual_input_registry.h"
#include "platform/assets/settings.h"
#include "platform/input/input.h"

void TwoAxisControl::Declare(Settings& settings) {
    settings.Add("axesToUse", axesToUse);
    settings.Add("axisNames", axisNames);
}

void TwoAxisControl::OnEnable() {
    constexpr std::array kAlone{AxesToUse::Horizontal, AxesToUse::Vertical};
    for (std::size_t i = 0; i < axes.size(); ++i) {
        // Skipped slots stay null, which is how Uses tells them apart.
        if (axesToUse != AxesToUse::Both && axesToUse != kAlone[i]) continue;
        VirtualInputRegistry::AddAxis(axes[i] = std::make_shared<AxisState>(axisNames[i]));
    }
}

void TwoAxisControl::OnDisable() {
    for (const auto& axis : axes) {
        if (axis) axis->Remove();
    }
}

void TwoAxisControl::SetAxes(Vec2 values) {
    for (int i = 0; i < 2; ++i) {
        if (Uses(i)) axes[i]->Update(values[i]);
    }
}

void DragStick::Declare(Settings& settings) {
    settings.Add("movementRange", movementRange);
    TwoAxisControl::Declare(settings);
}

void DragStick::Start() {
    startPosition = Object().Position();
}

void DragStick::OnPointerDrag(const Pointer& pointer) {
    // std::clamp needs its lower bound no greater than the upper, hence the absolute value.
    const auto range = static_cast<float>(std::abs(movementRange));
    Vec2 offset;
    for (int i = 0; i < 2; ++i) {
        // With a range of 100, a start of 400 and a pointer at 530.7, the offset is 130, clamped
        // to 100, and the axis reads 1.
        if (Uses(i)) offset[i] = std::clamp(std::trunc(pointer.position[i] - startPosition[i]), -range, range);
    }
    Deflect(offset);
}

void DragStick::Deflect(Vec2 offset) {
    Object().SetPosition(startPosition + Vec3(offset, 0));
    SetAxes(movementRange == 0 ? Vec2() : offset / static_cast<float>(movementRange));
}

void PointerPad::Declare(Settings& settings) {
    settings.Add("style", style);
    settings.Add("sensitivity", sensitivity);
    TwoAxisControl::Declare(settings);
}

void PointerPad::Start() {
    centre = Object().Position();
}

void PointerPad::OnPointerDown(const Pointer& pointer) {
    finger = pointer.id;
    if (style != PadStyle::Absolute) centre = pointer.position;
}

void PointerPad::Update() {
    const auto touches = Input::Touches();
    // An empty finger equals no id, so without a press the search finds nothing.
    const auto touch = std::ranges::find_if(touches, [this](const Touch& t) { return t.fingerId == finger; });
    if (touch == touches.end()) return;
    if (style == PadStyle::Swipe) centre = std::exchange(previousPosition, touch->position);
    // The second normalization lets sensitivity bend the direction but not lengthen it: (0.6, 0.8)
    // scaled by (2, 1) becomes (1.2, 0.8), then about (0.83, 0.55).
    SetAxes(Normalized(Normalized(touch->position - centre) * sensitivity));
}

void PointerPad::OnPointerUp(const Pointer& /*pointer*/) {
    finger.reset();
    SetAxes({});
}

void PointerPad::OnDisable() {
    for (const std::string& name : axisNames) VirtualInputRegistry::RemoveAxis(name);
}
