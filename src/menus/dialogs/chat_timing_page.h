#pragma once

#include "ui/framework/menu_page.h"

/// How long a vote and its result last. Both are stored as they are changed, whatever becomes of the dialog.
class ChatTimingPage final : public MenuPage {
public:
    ChatTimingPage() : MenuPage("chat_timing") {}

private:
    void BuildItems() override;
    void OnShown() override { ShowAllItemObjects(); }
    void OnHidden() override { UnhighlightAll(); }
};
