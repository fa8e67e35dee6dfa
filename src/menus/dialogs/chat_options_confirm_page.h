#pragma once

#include "menus/dialogs/confirm_dialog.h"

/// Cancel and save, under the chat options.
class ChatOptionsConfirmPage final : public ConfirmPage {
public:
    ChatOptionsConfirmPage();

private:
    void AnswerNo() override;
    void AnswerYes() override;
    void OnHidden() override;
};
