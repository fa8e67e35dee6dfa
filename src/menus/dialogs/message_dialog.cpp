#include "menus/dialogs/message_dialog.h"

#include "platform/core/engine.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

namespace {

constexpr int kDepth = 50;
const TextKey kBody{"dialog.quit_game"};

}  // namespace

QuitGameConfirmPage::QuitGameConfirmPage() : ConfirmPage("two_answers", menu_texts::kQuit) {}

void QuitGameConfirmPage::AnswerNo() {
    HideAnimated();
    ScreenManager::Get<MainMenuScreen>()->GetMessageDialog().HideAnimated();
}

void QuitGameConfirmPage::AnswerYes() {
    Engine::Current().RequestQuit();
}

void QuitGameConfirmPage::OnHidden() {
    ScreenManager::Get<MainMenuScreen>()->GetRootPage().Focus();
}

MessageDialog::MessageDialog()
    : ConfirmDialog({.depth = kDepth, .titleKey = menu_texts::kQuit, .bodyKey = kBody, .prefab = "quit_game"}) {}
