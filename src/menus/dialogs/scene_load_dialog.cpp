#include "menus/dialogs/scene_load_dialog.h"

#include "menus/pages/options/language_pages.h"
#include "session/game_bootstrap.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

namespace {

constexpr int kDepth = 80;
const TextKey kBody{"dialog.language"};
const TextKey kYes{"dialog.language.yes"};

MainMenuScreen& MainMenu() {
    return *ScreenManager::Get<MainMenuScreen>();
}

}  // namespace

SceneLoadConfirmPage::SceneLoadConfirmPage() : ConfirmPage("two_answers", kYes) {}

void SceneLoadConfirmPage::AnswerNo() {
    HideAnimated();
    MainMenu().GetSceneLoadDialog().Cancel();
}

void SceneLoadConfirmPage::AnswerYes() {
    HideAnimated();
    MainMenu().GetSceneLoadDialog().Confirm();
}

SceneLoadDialog::SceneLoadDialog()
    : ConfirmDialog({.depth = kDepth, .titleKey = menu_texts::kLanguage, .bodyKey = kBody}) {}

void SceneLoadDialog::Close() {
    HideAnimated();
    MainMenu().GetLanguagePage().ShowAnimated();
    MainMenu().GetLanguagePage().Focus();
}

void SceneLoadDialog::Cancel() {
    Close();
    MainMenu().GetLanguagePage().ClearPendingChange();
}

void SceneLoadDialog::Confirm() {
    HideAnimated();
    MainMenu().GetLanguagePage().InvokePendingChange();
    GameBootstrap::LoadMenuScene(StartMode::LevelSelect);
}
