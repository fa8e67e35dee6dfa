#include "menus/dialogs/new_game_dialog.h"

#include "foundation/scene_changer.h"
#include "session/game_analytics.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

namespace {

constexpr int kDepth = 80;
const TextKey kBody{"dialog.new_game"};

NewGameDialog& Dialog() {
    return ScreenManager::Get<MainMenuScreen>()->GetNewGameDialog();
}

}  // namespace

NewGameConfirmPage::NewGameConfirmPage() : ConfirmPage("two_answers", menu_texts::kContinue) {}

void NewGameConfirmPage::AnswerNo() {
    HideAnimated();
    Dialog().Cancel();
}

void NewGameConfirmPage::AnswerYes() {
    HideAnimated();
    Dialog().Confirm();
}

NewGameDialog::NewGameDialog() : ConfirmDialog({.depth = kDepth, .titleKey = menu_texts::kNewGame, .bodyKey = kBody}) {}

void NewGameDialog::OnShown() {
    opener = MenuInputFocus::Instance().GetTarget();
    ConfirmDialog::OnShown();
}

void NewGameDialog::Close() {
    HideAnimated();
    MenuInputFocus::Instance().SetTarget(opener);
}

void NewGameDialog::Confirm() {
    HideAnimated();
    GameAnalytics::SendMenuEvent();
    SceneChanger::StartNewGame();
}
