#include "menus/dialogs/chat_settings_form.h"

#include "foundation/game_settings.h"
#include "platform/core/service.h"
#include "platform/services/open_url.h"

ChatSettingsForm& ChatSettingsForm::Staged() {
    return Service<ChatSettingsForm>();
}

void ChatSettingsForm::ApplyToSettings() {
    const ChatSettingsForm& staged = Staged();
    GameSettings& settings = GameSettings::GetInstance();
    settings.SetChatEnabled(staged.chatEnabled);
    settings.SetChatOption2(staged.offline);
    settings.SetChatOption3(staged.announce);
    settings.SetChatText1(staged.password);
    settings.SetChatText2(staged.name);
    settings.SetChatOption4(staged.panelAtTop);
    settings.Save();
}

void ChatSettingsForm::OpenLink() {
    OpenUrl("https://en.wikipedia.org/wiki/IRC");
}
