#include "menus/dialogs/quit_level_dialog.h"

#include "platform/core/engine.h"
#include "session/level_session.h"
#include "session/scenes.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/pause_screen.h"

namespace {

constexpr int kDepth = 50;
const TextKey kBody{"dialog.quit_level"};
const TextKey kLeave{"dialog.quit_level.leave"};
const TextKey kQuitGame{"dialog.quit_level.quit"};

PauseScreen& Pause() {
    return *ScreenManager::Get<PauseScreen>();
}

}  // namespace

QuitConfirmPage::QuitConfirmPage() : ConfirmPage("three_answers", kLeave) {}

void QuitConfirmPage::BuildItems() {
    ConfirmPage::BuildItems();
    SetActionItem(AddItem(kQuitGame, item_styles::kPrompt, &QuitLevelDialog::QuitApplication));
}

void QuitConfirmPage::AnswerNo() {
    Pause().GetQuitDialog().Cancel();
}

void QuitConfirmPage::AnswerYes() {
    Pause().GetQuitDialog().LeaveLevel();
}

QuitLevelDialog::QuitLevelDialog()
    : ConfirmDialog({.depth = kDepth, .titleKey = menu_texts::kQuit, .bodyKey = kBody, .lowerAnswers = false}) {}

void QuitLevelDialog::OnShown() {
    Pause().GetMainPage().HideAnimated();
    ConfirmDialog::OnShown();
}

void QuitLevelDialog::Cancel() {
    Pause().GetMainPage().ShowAnimated();
    page.HideAnimated();
    HideAnimated();
    Pause().GetMainPage().Focus();
}

void QuitLevelDialog::LeaveLevel() {
    HideAnimated();
    Pause().HideAnimated();
    ScreenManager::GetScreen(ScreenType::LevelLoad)->HideAnimated();
    LevelSession::Instance().LeaveToScene(StartMode::LevelSelect, scenes::kMenu);
}

void QuitLevelDialog::QuitApplication() {
    Engine::Current().RequestQuit();
}
