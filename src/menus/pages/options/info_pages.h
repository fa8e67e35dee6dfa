#pragma once

#include "menus/pages/options/options_sub_page.h"

/// A page whose prefab is all there is to it, apart from its back item. Its one item is highlighted in either edition.
class MemoPage : public OptionsSubPage {
protected:
    using OptionsSubPage::OptionsSubPage;

private:
    void BuildItems() override { AddPlainBackItem(); }
    void OnShown() override {
        SetFooterIcons();
        ShowAllItemObjects();
        Focus();
        HighlightFirstUsable();
    }
};

/// About the game.
class InfoPage final : public MemoPage {
public:
    InfoPage() : MemoPage("about") {}
};

/// What the game is made with. No hub has room for it.
class ExtraInfoPage final : public MemoPage {
public:
    ExtraInfoPage() : MemoPage("colophon") {}
};
