#pragma once

#include "menus/dialogs/chat_options_confirm_page.h"

/// The form in which a streamer sets up audience voting.
// TODO: its prefab, the form and the timing page. Until it calls Setup it stays unbuilt, and showing it does nothing.
class ChatOptionsDialog final : public MenuDialog {
public:
    /// Stores the form's values in the settings.
    void ApplyForm() {}
};
