#pragma once

#include <optional>

#include "platform/core/named_enum.h"
#include "platform/widgets/pointer_target.h"

NAMED_ENUM(ButtonLook, Normal = 0, Hover = 1, Pressed = 2, Disabled = 3);

/// Turns presses on its object's collider into events, and tints a sprite to show its state.
class Button : public PointerTarget {
public:
    bool IsInteractable() const { return interactable; }
    bool IsPressed() const { return pressedBy.has_value(); }

    ButtonLook State() const { return state; }
    /// Only changes the look, until the pointer comes over the button or presses it.
    void SetState(ButtonLook look);

    /// Does what a click does.
    virtual void Click();

    void Declare(Settings& settings) override;

    Event<> onPress;
    Event<> onRelease;
    Event<> onClick;

protected:
    void OnDisable() override;

private:
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void Release();
    void ShowState();

    /// The object whose sprite is tinted; none is when this is empty.
    Ref<GameObject> face;
    Color normal;
    Color hover;
    Color pressed{0.7F, 0.7F, 0.7F};
    Color disabled{0.5F, 0.5F, 0.5F, 0.6F};
    bool interactable = true;

    ButtonLook state = ButtonLook::Normal;
    bool hovered = false;
    std::optional<int> pressedBy;
};
