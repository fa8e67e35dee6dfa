#pragma once

#include "menus/pages/options/options_sub_page.h"

/// What both language pages share: a choice waits here while the SceneLoadDialog asks about it.
class LanguageChoicePage : public OptionsSubPage {
public:
    using OptionsSubPage::OptionsSubPage;

    void InvokePendingChange() const { pendingChange(); }
    void ClearPendingChange() { pendingChange = nullptr; }

protected:
    Callback pendingChange;
};

/// The desktop's eight languages.
// TODO: its own prefab and items.
class LanguagePage final : public LanguageChoicePage {
public:
    LanguagePage() : LanguageChoicePage("unfinished") {}
};

/// The touch edition's ten languages.
// TODO: its own prefab and items.
class MobileLanguagePage final : public LanguageChoicePage {
public:
    MobileLanguagePage() : LanguageChoicePage("unfinished") {}
};
