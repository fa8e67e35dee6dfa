/*
 * Closes the chat options on either answer, and applies the form to the settings first if the
 * answer was yes.
 */
#include "menus/dialogs/chat_options_confirm_page.h"

#include "menus/dialogs/chat_options_dialog.h"
#include "menus/dialogs/chat_settings_form.h"
#include "platform/assets/content_name.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

namespace {

const TextKey kSave{"menu.save"};

MainMenuScreen& MainMenu() {
    return *ScreenManager::Get<MainMenuScreen>();
}

}  // namespace

ChatOptionsConfirmPage::ChatOptionsConfirmPage() : ConfirmPage("two_answers", kSave) {}

void ChatOptionsConfirmPage::AnswerNo() {
    MainMenu().GetChatOptionsDialog().Close();
}

void ChatOptionsConfirmPage::AnswerYes() {
    ChatSettingsForm::ApplyToSettings();
    MainMenu().GetChatOptionsDialog().Close();
}

void ChatOptionsConfirmPage::OnHidden() {
    // Done here and not in the answers, so the hub gets the focus back however the page came to be
    // hidden.
    MainMenu().GetOptionsHub().Focus();
}
