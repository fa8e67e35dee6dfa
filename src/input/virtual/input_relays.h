#pragma once

#include <memory>
#include <string>

#include "platform/core/named_enum.h"
#include "platform/widgets/pointer_target.h"

class AxisState;

/// Moves an axis one step towards a value when pressed, and one step back when released. Two can share an axis.
class AxisPressButton final : public PointerTarget {
public:
    void Declare(Settings& settings) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer& /*pointer*/) override { StepTowards(axisValue); }
    void OnPointerUp(const Pointer& /*pointer*/) override { StepTowards(0); }
    void StepTowards(float goal);

    std::string axisName = "Horizontal";
    float axisValue = 1;
    float responseSpeed = 3;
    std::shared_ptr<AxisState> axis;
};

/// Operations on one named button or axis, for wiring to a widget's events.
class ButtonEventRelay final : public Component {
public:
    void PressNamed();
    void ReleaseNamed();
    void AxisToPlusOne();
    void AxisToZero();
    void AxisToMinusOne();

    void Declare(Settings& settings) override;

private:
    std::string name;
};

class AxisSliderRelay final : public Component {
public:
    /// 0 to 1 becomes -1 to 1.
    void OnSliderValue(float value);

    void Declare(Settings& settings) override;

private:
    std::string axisName;
};

NAMED_ENUM(TiltMapping, NamedAxis = 0, PointerX = 1, PointerY = 2, PointerZ = 3);
NAMED_ENUM(TiltReference, Forward = 0, Sideways = 1);

/// Feeds the device's tilt to an axis, or to one coordinate of the virtual pointer.
class TiltAxisSource final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    TiltMapping mapping = TiltMapping::NamedAxis;
    std::string axisName;
    TiltReference reference = TiltReference::Forward;
    float fullTiltAngle = 25;
    float centreAngleOffset = 0;
    std::shared_ptr<AxisState> axis;
};
