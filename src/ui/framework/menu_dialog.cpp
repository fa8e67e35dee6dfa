/*
 * Ties a dialog's back action and one-time callbacks to its showing: both are set going when it is
 * shown, and the back action is withdrawn when it is hidden or destroyed.
 */
#include "ui/framework/menu_dialog.h"

#include <utility>

#include "ui/framework/screen_manager.h"
#include "ui/widgets/menu_button_registry.h"

void MenuDialog::Build(int depth) {
    MenuScreen::Build(0);
    SetParent(ScreenManager::GetRoot());
    SetDepth(ownDepth != 0 ? ownDepth : depth);
}

void MenuDialog::Open(const std::any& argument) {
    openArgument = argument;
    ShowAnimated();
}

void MenuDialog::GoBack() {
    ScreenManager::Back(Transition::Animated);
}

void MenuDialog::RegisterBackAction() {
    MenuButtonRegistry::PushBackAction({this, customBack.Empty() ? &MenuDialog::GoBack : &MenuDialog::RunCustomBack});
}

void MenuDialog::UnregisterBackAction() {
    // Which of the two was pushed is not remembered, so both are removed.
    MenuButtonRegistry::RemoveBackAction({this, &MenuDialog::GoBack});
    MenuButtonRegistry::RemoveBackAction({this, &MenuDialog::RunCustomBack});
    customBack.Clear();
}

void MenuDialog::OnShown() {
    RegisterBackAction();
    // Emptied before it runs, so an action added meanwhile waits for the next showing.
    std::exchange(onShown, {})();
}

void MenuDialog::OnHidden() {
    UnregisterBackAction();
    std::exchange(onHidden, {})();
}

void MenuDialog::OnDestroyed() {
    openArgument.reset();
    onHidden.Clear();
    UnregisterBackAction();
}
