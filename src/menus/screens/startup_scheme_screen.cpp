#include "menus/screens/startup_scheme_screen.h"

#include "foundation/scheduler.h"
#include "input/prompts/control_scheme_manager.h"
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
    footerScheme = ControlSchemeManager::GetInstance().GetScheme();
    FollowThePad();
    // The menus' own ticks wait while the level under the question runs.
    Scheduler::AddTick({this, &StartupSchemeScreen::FollowThePad});
}

void StartupSchemeScreen::OnHidden() {
    Scheduler::RemoveTick({this, &StartupSchemeScreen::FollowThePad});
    UnhighlightAll();
    MenuInputFocus& focus = MenuInputFocus::Instance();
    if (focus.GetTarget().Get() == this) focus.SetTarget(std::exchange(before, nullptr));
    MenuPage::OnHidden();
}

void StartupSchemeScreen::FollowThePad() {
    if (!IsVisible()) return;
    const InputScheme scheme = ControlSchemeManager::GetInstance().GetScheme();
    if (std::exchange(footerScheme, scheme) != scheme) SetFooterIcons();
    if (MenuInputFocus::IsPadActive() && GetHighlightedIndex() < 0) HighlightFirstUsable();
}

void StartupSchemeScreen::Choose(ControlScheme scheme) {
    ControlSchemePrefs::SetSchemeByName(NameOf(scheme));
    CloudSave::Instance().Fetch();
    HideAnimated();
}
