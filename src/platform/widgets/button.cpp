#include "platform/widgets/button.h"

#include "platform/assets/settings.h"
#include "platform/render/drawable.h"

void Button::Declare(Settings& settings) {
    settings.Add("face", face);
    settings.Add("normal", normal);
    settings.Add("hover", hover);
    settings.Add("pressed", pressed);
    settings.Add("disabled", disabled);
    settings.Add("interactable", interactable);
}

void Button::SetState(ButtonLook look) {
    state = look;
    const Ref<Drawable> picture = face ? face->GetComponent<Drawable>() : nullptr;
    if (picture) picture->SetColor(std::array{normal, hover, pressed, disabled}.at(ToInt(look)));
}

void Button::Click() {
    if (interactable) onClick();
}

void Button::OnDisable() {
    hovered = false;
    Release();
}

void Button::OnPointerEnter(const Pointer& pointer) {
    hovered = pointer.id == Pointer::kMouse;
    ShowState();
}

void Button::OnPointerExit(const Pointer& /*pointer*/) {
    hovered = false;
    // Only the hover's own look leaves with the pointer. A look given to the button stays, also when the pointer
    // leaves because the button no longer takes it, as a chosen tab does.
    if (state == ButtonLook::Hover) ShowState();
}

void Button::OnPointerDown(const Pointer& pointer) {
    if (!interactable || pressedBy) return;
    pressedBy = pointer.id;
    ShowState();
    onPress();
}

void Button::OnPointerUp(const Pointer& pointer) {
    if (pressedBy == pointer.id) Release();
}

void Button::OnPointerClick(const Pointer& /*pointer*/) {
    Click();
}

void Button::Release() {
    const bool wasPressed = std::exchange(pressedBy, std::nullopt).has_value();
    ShowState();
    if (wasPressed) onRelease();
}

void Button::ShowState() {
    if (!interactable) {
        SetState(ButtonLook::Disabled);
    } else if (pressedBy) {
        SetState(ButtonLook::Pressed);
    } else {
        SetState(hovered ? ButtonLook::Hover : ButtonLook::Normal);
    }
}
