#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/named_enum.h"
#include "platform/widgets/pointer_target.h"

class AxisState;

NAMED_ENUM(AxesToUse, Both = 0, Horizontal = 1, Vertical = 2, Neither = 3);

/// An on-screen control that owns a horizontal and a vertical virtual axis while it is enabled.
class TwoAxisControl : public PointerTarget {
public:
    void Declare(Settings& settings) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// 0 is the horizontal one.
    bool Uses(int index) const { return axes.at(index) != nullptr; }
    void SetAxes(Vec2 values);

    std::array<std::string, 2> axisNames{"Horizontal", "Vertical"};

private:
    AxesToUse axesToUse = AxesToUse::Both;
    std::array<std::shared_ptr<AxisState>, 2> axes;
};

/// A knob that follows the pointer within a square, and springs back.
class DragStick final : public TwoAxisControl {
public:
    void Declare(Settings& settings) override;

private:
    void Start() override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& /*pointer*/) override { Deflect({}); }
    void Deflect(Vec2 offset);

    int movementRange = 100;
    Vec3 startPosition;
};

NAMED_ENUM(PadStyle, Absolute = 0, Relative = 1, Swipe = 2);

/// Reports the direction, and never the distance, of a finger from the pad's middle, from where it came down, or from
/// where it was a frame ago.
class PointerPad final : public TwoAxisControl {
public:
    void Declare(Settings& settings) override;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    PadStyle style = PadStyle::Absolute;
    Vec2 sensitivity{1, 1};
    std::optional<int> finger;
    Vec2 previousPosition;
    Vec2 centre;
};
