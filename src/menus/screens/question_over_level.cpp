#include "menus/screens/question_over_level.h"

#include "foundation/scheduler.h"
#include "ui/framework/menu_input_focus.h"

void QuestionOverLevel::OnShown() {
    MenuPage::OnShown();
    SetHorizontal();
    // One question may open another as it is answered: the keys go back to what had them before the first.
    before = MenuInputFocus::Instance().GetTarget();
    if (const auto* asking = dynamic_cast<const QuestionOverLevel*>(before.Get())) before = asking->before;
    Focus();
    ResetSelection();
    SetFooterIcons();
    footerScheme = ControlSchemeManager::GetInstance().GetScheme();
    FollowThePad();
    // The menus' own ticks wait while the level under the question runs.
    Scheduler::AddTick({this, &QuestionOverLevel::FollowThePad});
}

void QuestionOverLevel::OnHidden() {
    Scheduler::RemoveTick({this, &QuestionOverLevel::FollowThePad});
    UnhighlightAll();
    MenuInputFocus& focus = MenuInputFocus::Instance();
    if (focus.GetTarget().Get() == this) focus.SetTarget(std::exchange(before, nullptr));
    MenuPage::OnHidden();
}

void QuestionOverLevel::FollowThePad() {
    if (!IsVisible()) return;
    const InputScheme scheme = ControlSchemeManager::GetInstance().GetScheme();
    if (std::exchange(footerScheme, scheme) != scheme) SetFooterIcons();
    if (MenuInputFocus::IsPadActive() && GetHighlightedIndex() < 0) HighlightFirstUsable();
}
