/*
 * Keeps virtual axes and buttons by name and offers one query interface over two sources. The base
 * class owns the registration maps and the virtual pointer; derived classes decide where a value
 * is read and whether axes and buttons may be written. Entries are shared, so a control can keep
 * its AxisState and write to it directly while TouchBackend reads the same object by name. Button
 * edges depend on frame numbers, so a query has to come in the frame after the change to see it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/math.h"

class AxisState {
public:
    explicit AxisState(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void Update(float newValue) { value = newValue; }
    float Value() const { return value; }
    // Equal to Value(), as no smoothing is applied to what was written.
    float RawValue() const { return value; }
    void Remove() const;

private:
    std::string name;
    float value = 0;
};

/// A press or a release is reported for one frame: the one after it was made.
class ButtonState {
public:
    explicit ButtonState(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void Press();
    void Release();
    bool IsHeld() const { return held; }
    bool IsDown() const;
    bool IsUp() const;
    void Remove() const;

private:
    // Far enough below zero that an untouched button matches no frame: -5 + 1 is -4, and the frame
    // count does not go negative.
    static constexpr int kLongAgo = -5;

    std::string name;
    int pressedFrame = kLongAgo;
    int releasedFrame = kLongAgo;
    bool held = false;
};

/// Where the answers of VirtualInputRegistry come from.
class InputBackend {
public:
    virtual ~InputBackend() = default;

    bool HasAxis(const std::string& name) const { return axes.contains(name); }
    bool HasButton(const std::string& name) const { return buttons.contains(name); }
    /// A name that is taken is an error, and keeps its first entry.
    void AddAxis(const std::shared_ptr<AxisState>& axis);
    void AddButton(const std::shared_ptr<ButtonState>& button);
    // Drops only the map's reference: a control that still holds the state can go on updating it,
    // but lookups by name no longer reach it.
    void RemoveAxis(const std::string& name) { axes.erase(name); }
    void RemoveButton(const std::string& name) { buttons.erase(name); }
    // Null when the name is absent; unlike TouchBackend's queries, looking here creates nothing.
    std::shared_ptr<AxisState> FindAxis(const std::string& name) const {
        return HasAxis(name) ? axes.at(name) : nullptr;
    }
    // Stored for either backend, though DeviceBackend answers PointerPosition from the mouse and
    // ignores it.
    void SetPointerX(float value) { pointer.x = value; }
    void SetPointerY(float value) { pointer.y = value; }
    void SetPointerZ(float value) { pointer.z = value; }

    virtual float GetAxis(const std::string& name) = 0;
    virtual bool GetButton(const std::string& name) = 0;
    virtual bool GetButtonDown(const std::string& name) = 0;
    virtual bool GetButtonUp(const std::string& name) = 0;
    virtual void PressButton(const std::string& name) = 0;
    virtual void ReleaseButton(const std::string& name) = 0;
    virtual void SetAxisValue(const std::string& name, float value) = 0;
    virtual Vec3 PointerPosition() const = 0;

protected:
    std::map<std::string, std::shared_ptr<AxisState>> axes;
    std::map<std::string, std::shared_ptr<ButtonState>> buttons;
    Vec3 pointer;
};

/// Answers from what on-screen controls have written. Any name that is used comes into being.
class TouchBackend final : public InputBackend {
public:
    // Reading counts as use: an unseen name gets an axis at 0, and HasAxis is true afterwards.
    float GetAxis(const std::string& name) override { return Axis(name).Value(); }
    bool GetButton(const std::string& name) override { return Button(name).IsHeld(); }
    bool GetButtonDown(const std::string& name) override { return Button(name).IsDown(); }
    bool GetButtonUp(const std::string& name) override { return Button(name).IsUp(); }
    void PressButton(const std::string& name) override { Button(name).Press(); }
    void ReleaseButton(const std::string& name) override { Button(name).Release(); }
    void SetAxisValue(const std::string& name, float value) override { Axis(name).Update(value); }
    Vec3 PointerPosition() const override { return pointer; }

private:
    AxisState& Axis(const std::string& name);
    ButtonState& Button(const std::string& name);
};

/// Answers from the real devices, where a button is named after its key. Writing to it throws.
class DeviceBackend final : public InputBackend {
public:
    float GetAxis(const std::string& name) override;
    bool GetButton(const std::string& name) override;
    bool GetButtonDown(const std::string& name) override;
    bool GetButtonUp(const std::string& name) override;
    void PressButton(const std::string& /*name*/) override { RefuseWrite(); }
    void ReleaseButton(const std::string& /*name*/) override { RefuseWrite(); }
    void SetAxisValue(const std::string& /*name*/, float /*value*/) override { RefuseWrite(); }
    Vec3 PointerPosition() const override;

private:
    [[noreturn]] static void RefuseWrite();
};
