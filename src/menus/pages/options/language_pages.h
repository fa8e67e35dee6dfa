#pragma once

#include "foundation/language.h"
#include "menus/pages/options/options_sub_page.h"

/// A language that was chosen and is yet to be confirmed.
struct LanguageChange {
    /// Stores it. The texts change when the menu scene is next loaded.
    void Apply() const;

    Language language;
};

/// What both language pages share: a choice waits here while the SceneLoadDialog asks about it.
class LanguageChoicePage : public OptionsSubPage {
public:
    using OptionsSubPage::OptionsSubPage;

    void SelectLanguage(Language language);
    void InvokePendingChange() const;
    void ClearPendingChange() { pendingChange.reset(); }

protected:
    Callback Selecting(Language language);

private:
    std::optional<LanguageChange> pendingChange;
};

/// The desktop's eight languages.
class LanguagePage final : public LanguageChoicePage {
public:
    LanguagePage() : LanguageChoicePage("language") {}

private:
    void BuildItems() override;
    void OnShown() override;
};

/// The touch edition's ten languages.
class MobileLanguagePage final : public LanguageChoicePage {
public:
    MobileLanguagePage() : LanguageChoicePage("touch_language") {}

private:
    void BuildItems() override;
};
