#pragma once

#include "menus/dialogs/confirm_dialog.h"

class QuitGameConfirmPage final : public ConfirmPage {
public:
    QuitGameConfirmPage();

private:
    void AnswerNo() override;
    void AnswerYes() override;
    void OnHidden() override;
};

/// Asks before the main menu quits the game.
class MessageDialog final : public ConfirmDialog {
public:
    MessageDialog();

private:
    ConfirmPage& Answers() override { return page; }

    QuitGameConfirmPage page;
};
