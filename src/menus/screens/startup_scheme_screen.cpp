#include "menus/screens/startup_scheme_screen.h"

#include "foundation/scheduler.h"
#include "input/touch/control_scheme_prefs.h"
#include "session/profile/cloud_save.h"
#include "ui/framework/menu_input_focus.h"

void StartupSchemeScreen::BuildItems() {
    AddItem(NameOf(ControlScheme::TapToMove), item_styles::kPrompt, {this, &StartupSchemeScreen::OnFirstScheme});
    AddItem(NameOf(ControlScheme::VirtualStick), item_styles::kPrompt, {this, &StartupSchemeScreen::OnSecondScheme});
    // The two answers stand side by side.
    SetHorizontal();
}

void StartupSchemeScreen::OnShown() {
    MenuPage::OnShown();
    before = MenuInputFocus::Instance().GetTarget();
    Focus();
    ResetSelection();
    SetFooterIcons();
    LightAnAnswerForAPad();
    Scheduler::AddMenuTick({this, &StartupSchemeScreen::LightAnAnswerForAPad});
}

void StartupSchemeScreen::OnHidden() {
    Scheduler::RemoveMenuTick({this, &StartupSchemeScreen::LightAnAnswerForAPad});
    UnhighlightAll();
    MenuInputFocus& focus = MenuInputFocus::Instance();
    if (focus.GetTarget().Get() == this) focus.SetTarget(std::exchange(before, nullptr));
    MenuPage::OnHidden();
}

void StartupSchemeScreen::LightAnAnswerForAPad() {
    if (IsVisible() && MenuInputFocus::IsPadActive() && GetHighlightedIndex() < 0) HighlightFirstUsable();
}

void StartupSchemeScreen::Choose(ControlScheme scheme) {
    ControlSchemePrefs::SetSchemeByName(NameOf(scheme));
    CloudSave::Instance().Fetch();
    HideAnimated();
}
