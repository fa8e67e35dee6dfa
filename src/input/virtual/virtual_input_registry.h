/*
 * Gives scenes one static entry point for virtual input, whichever backend is selected. Calls pass
 * through Active(), so writers such as on-screen controls and readers such as scene behaviours
 * meet in the same backend object. The registry itself stores no axis or button.
 */
#pragma once

#include "input/virtual/input_backend.h"

/// Named axes and buttons that on-screen controls write and scene behaviours read. The player's own input does not
/// go through here.
class VirtualInputRegistry {
public:
    enum class BackendKind { Device = 0, Touch = 1 };
    using Name = const std::string&;

    // Moves only the pointer. Axes and buttons added through the former backend are not copied, so
    // select the backend before controls register themselves.
    static void SelectBackend(BackendKind kind);

    static bool HasAxis(Name name) { return Active().HasAxis(name); }
    static bool HasButton(Name name) { return Active().HasButton(name); }
    static void AddAxis(const std::shared_ptr<AxisState>& axis) { Active().AddAxis(axis); }
    static void AddButton(const std::shared_ptr<ButtonState>& button) { Active().AddButton(button); }
    static void RemoveAxis(Name name) { Active().RemoveAxis(name); }
    static void RemoveButton(Name name) { Active().RemoveButton(name); }
    static std::shared_ptr<AxisState> FindAxis(Name name) { return Active().FindAxis(name); }

    /// Nothing is smoothed, so the raw value is the same.
    static float GetAxis(Name name) { return Active().GetAxis(name); }
    static float GetAxisRaw(Name name) { return GetAxis(name); }
    static bool GetButton(Name name) { return Active().GetButton(name); }
    static bool GetButtonDown(Name name) { return Active().GetButtonDown(name); }
    static bool GetButtonUp(Name name) { return Active().GetButtonUp(name); }
    static Vec3 PointerPosition() { return Active().PointerPosition(); }

    static void PressButton(Name name) { Active().PressButton(name); }
    static void ReleaseButton(Name name) { Active().ReleaseButton(name); }
    static void SetAxisValue(Name name, float value) { Active().SetAxisValue(name, value); }
    // These three give on-screen buttons an axis to drive: one end at 1, the other at -1, and 0 on
    // release.
    static void SetAxisPlusOne(Name name) { SetAxisValue(name, 1); }
    static void SetAxisMinusOne(Name name) { SetAxisValue(name, -1); }
    static void SetAxisToZero(Name name) { SetAxisValue(name, 0); }
    static void SetPointerX(float value) { Active().SetPointerX(value); }
    static void SetPointerY(float value) { Active().SetPointerY(value); }
    static void SetPointerZ(float value) { Active().SetPointerZ(value); }

private:
    // Looked up anew on every call, so a switch of backend takes effect with the next call. A
    // reference kept across SelectBackend would go on reaching the former one.
    static InputBackend& Active();
};
