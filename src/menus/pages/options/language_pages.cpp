/*
 * Lists the languages and holds a chosen one until it is confirmed. SelectLanguage replaces the
 * page with the scene load dialog and keeps the choice, which InvokePendingChange later applies.
 * Both pages get their callbacks from Selecting and differ in the languages they offer and the
 * style of their items.
 */
#include "menus/pages/options/language_pages.h"

#include "foundation/game_settings.h"
#include "menus/dialogs/scene_load_dialog.h"
#include "platform/core/log.h"
#include "session/game_bootstrap.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

namespace {

// Compared by the order of the enum: a language declared after this one is offered by the touch
// page alone.
constexpr Language kLastDesktopLanguage = Language::Russian;

}  // namespace

void LanguageChange::Apply() const {
    GameSettings::GetInstance().SetLanguage(NameOf(language));
    // Follows SetLanguage, so that the save holds the new language.
    GameSettings::GetInstance().SaveFromMenu();
    GameBootstrap::SetStartMode(StartMode::LevelSelect);
    MenuInputFocus::Instance().SetPopup(nullptr);
    MenuInputFocus::Instance().SetTarget(nullptr);
}

void LanguageChoicePage::SelectLanguage(Language language) {
    // Another item may have left the page while this one was still pulsing.
    if (!IsVisible()) return;
    HideAnimated();
    ScreenManager::Get<MainMenuScreen>()->GetSceneLoadDialog().ShowAnimated();
    pendingChange = LanguageChange{language};
}

void LanguageChoicePage::InvokePendingChange() const {
    // With nothing pending this does nothing. Applying does not drop the choice;
    // ClearPendingChange does.
    if (pendingChange) pendingChange->Apply();
}

Callback LanguageChoicePage::Selecting(Language language) {
    return {this, [this, language] { SelectLanguage(language); }};
}

void LanguagePage::BuildItems() {
    for (const Language language : EnumValues<Language>()) {
        if (language <= kLastDesktopLanguage) AddItem(NameOf(language), item_styles::kStandard, Selecting(language));
    }
    AddBackItem();
}

void LanguagePage::OnShown() {
    Log::Info("Language page shown");
    LanguageChoicePage::OnShown();
}

void MobileLanguagePage::BuildItems() {
    for (const Language language : EnumValues<Language>()) {
        AddPulsingItem(NameOf(language), item_styles::kTouch, Selecting(language));
    }
    AddBackItem();
}
