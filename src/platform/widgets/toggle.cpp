/*
 * A click flips the flag before the base class handles it, and onChanged is raised when the mark
 * already shows the new state.
 */
#include "platform/widgets/toggle.h"

#include "platform/assets/settings.h"

void Toggle::Declare(Settings& settings) {
    settings.Add("mark", mark);
    settings.Add("on", on);
    Button::Declare(settings);
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    ShowMark();
    onChanged(on);
}

void Toggle::Click() {
    if (!IsInteractable()) return;
    SetOn(!on);
    Button::Click();
}

void Toggle::ShowMark() {
    if (mark) mark->SetActive(on);
}
