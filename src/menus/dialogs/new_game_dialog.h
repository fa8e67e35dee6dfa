#pragma once

#include "menus/dialogs/confirm_dialog.h"

class NewGameConfirmPage final : public ConfirmPage {
public:
    NewGameConfirmPage();

private:
    void AnswerNo() override;
    void AnswerYes() override;
};

/// Asks before a new game replaces the player's progress.
class NewGameDialog final : public ConfirmDialog {
public:
    NewGameDialog();

    /// Gives the focus back to the page that had it.
    void Close();
    void Cancel() { Close(); }
    void Confirm();

private:
    ConfirmPage& Answers() override { return page; }
    void OnShown() override;

    NewGameConfirmPage page;
    Ref<MenuPage> opener;
};
