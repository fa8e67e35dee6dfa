#pragma once

#include "menus/dialogs/confirm_dialog.h"

class SceneLoadConfirmPage final : public ConfirmPage {
public:
    SceneLoadConfirmPage();

private:
    void AnswerNo() override;
    void AnswerYes() override;
};

/// Asks before the menu is loaded again in another language. The change itself waits on the language page.
class SceneLoadDialog final : public ConfirmDialog {
public:
    SceneLoadDialog();

    /// Returns to the language page.
    void Close();
    void Cancel();
    void Confirm();

private:
    ConfirmPage& Answers() override { return page; }

    SceneLoadConfirmPage page;
};
