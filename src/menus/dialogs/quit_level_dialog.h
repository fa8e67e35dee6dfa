#pragma once

#include "menus/dialogs/confirm_dialog.h"

/// Has a third answer, for the action input: quit the game.
class QuitConfirmPage final : public ConfirmPage {
public:
    QuitConfirmPage();

private:
    void BuildItems() override;
    void AnswerNo() override;
    void AnswerYes() override;
};

/// Asks before a paused level is given up.
class QuitLevelDialog final : public ConfirmDialog {
public:
    QuitLevelDialog();

    void Cancel();
    void LeaveLevel();
    static void QuitApplication();

private:
    ConfirmPage& Answers() override { return page; }
    void OnShown() override;

    QuitConfirmPage page;
};
