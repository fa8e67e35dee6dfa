/*
 * Ties the desktop's resolution and full-screen lists to GameSettings. Both exchange texts with
 * it: Load selects the stored text, while Apply writes the selected one and saves at once.
 * Cancelling either list calls Back on the display and sound page.
 */
#include "menus/popups/display_popups.h"

#include "foundation/game_settings.h"
#include "menus/pages/options/sound_options_pages.h"
#include "platform/core/log.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

void DisplayPopup::OnCancelled() {
    ScreenManager::Get<MainMenuScreen>()->GetDisplaySoundPage().Back();
}

ResolutionPopup::ResolutionPopup(const Ref<GameObject>& root) : DisplayPopup(root) {
    // If the stored size is 1366x768, Start finds no match and the selection stays empty, so the
    // stored text is shown separately afterwards.
    Start({"1280x720", "1920x1080", "2560x1440"});
    // Until the player chooses, it is the desktop's size, which need not be among these.
    ShowText(GameSettings::GetInstance().GetResolutionText());
}

void ResolutionPopup::Load() {
    Select(GameSettings::GetInstance().GetResolutionText());
}

void ResolutionPopup::Apply() {
    GameSettings::GetInstance().SetResolutionText(GetSelectedOption());
    GameSettings::GetInstance().SaveFromMenu();
}

FullscreenPopup::FullscreenPopup(const Ref<GameObject>& root) : DisplayPopup(root) {
    // False comes first, so a step forward turns full screen on and a step back turns it off.
    Start({std::string(BoolSetting::kFalseText), std::string(BoolSetting::kTrueText)});
    // Without its arrows the list still steps with the keys.
    if (!HasArrow(0)) Log::Info("The full-screen list has no first arrow");
    if (!HasArrow(1)) Log::Info("The full-screen list has no second arrow");
}

void FullscreenPopup::Load() {
    Select(GameSettings::GetInstance().GetFullscreenText());
}

void FullscreenPopup::Apply() {
    Log::Info("Full screen: {}", GetSelectedOption());
    GameSettings::GetInstance().SetFullscreenText(GetSelectedOption());
    GameSettings::GetInstance().SaveFromMenu();
}
