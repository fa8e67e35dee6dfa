#pragma once

#include "ui/framework/menu_page.h"

/// The workshop browser's one item, which leads back to the main menu.
class WorkshopBrowserPage final : public MenuPage {
public:
    WorkshopBrowserPage() : MenuPage("workshop_browser") {}

private:
    void BuildItems() override { BuildBackItem(); }
    void OnShown() override;

    void BuildBackItem();
    void OnBack();
};

/// A back and a confirm item, whose actions the owning screen supplies.
class WorkshopPromptPage : public MenuPage {
public:
    using MenuPage::MenuPage;

    void SetActions(Callback back, Callback confirm);

private:
    void BuildItems() override;
    void OnShown() override;
    void OnHidden() override {}

    void OnBack();
    void OnConfirm();

    Callback backAction;
    Callback confirmAction;
};

class WorkshopItemPage final : public WorkshopPromptPage {
public:
    WorkshopItemPage() : WorkshopPromptPage("workshop_item") {}
};

class WorkshopLevelEndPage final : public WorkshopPromptPage {
public:
    WorkshopLevelEndPage() : WorkshopPromptPage("workshop_level_end") {}
};
