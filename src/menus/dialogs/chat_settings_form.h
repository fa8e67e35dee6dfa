#pragma once

#include <string>
#include <string_view>

/// What the chat dialog's widgets say, until it is saved or read afresh from the settings.
class ChatSettingsForm {
public:
    static void SetChatEnabled(bool on) { Staged().chatEnabled = on; }
    /// Rounds without a chat.
    static void SetOption2(bool on) { Staged().offline = on; }
    /// Announcements in the chat.
    static void SetOption3(bool on) { Staged().announce = on; }
    /// The vote panel at the top of the screen.
    static void SetOption4(bool on) { Staged().panelAtTop = on; }
    static void SetText1(std::string_view text) { Staged().password = text; }
    static void SetText2(std::string_view text) { Staged().name = text; }

    static void ApplyToSettings();
    static void OpenLink();

private:
    static ChatSettingsForm& Staged();

    bool chatEnabled = false;
    bool offline = false;
    bool announce = false;
    bool panelAtTop = false;
    std::string password;
    std::string name;
};
