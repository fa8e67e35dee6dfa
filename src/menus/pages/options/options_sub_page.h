#pragma once

#include "ui/framework/menu_page.h"

/// A page that an options hub opens. By itself it has only its back item, which returns to the edition's hub.
class OptionsSubPage : public MenuPage {
public:
    using MenuPage::MenuPage;

    void Back();

protected:
    /// Takes the next item object, in the edition's style.
    void AddBackItem();
    /// Takes the next item object, in the desktop's style in either edition.
    void AddPlainBackItem();

    void BuildItems() override { AddBackItem(); }
    /// Takes the focus and, on the desktop, highlights the first item.
    void OnShown() override;
    void OnHidden() override {}
};
