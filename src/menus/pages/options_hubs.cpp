/*
 * Fills the two option hubs and takes the player from them to a sub page or back to the main
 * menu's root page. A row looks its target up on the main menu screen when it is pressed, and
 * Replace shows that page before it hides the hub. The touch hub's rows pulse first, so their
 * callbacks run late and must check that the hub is still visible.
 */
#include "menus/pages/options_hubs.h"

#include "foundation/scene_changer.h"
#include "menus/dialogs/chat_options_dialog.h"
#include "menus/pages/options/controls_pages.h"
#include "menus/pages/options/extras_page.h"
#include "menus/pages/options/info_pages.h"
#include "menus/pages/options/language_pages.h"
#include "menus/pages/options/mobile_game_options_page.h"
#include "menus/pages/options/sound_options_pages.h"
#include "menus/popups/control_scheme_popup.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

namespace {

const TextKey kSettings{"options.settings"};
const TextKey kExtras{"options.extras"};
const TextKey kChat{"options.chat"};
const TextKey kInfo{"options.info"};
const TextKey kGameOptions{"options.game"};

MainMenuScreen& MainMenu() {
    // The result is dereferenced at once, so the main menu screen has to exist. The rows call this
    // when pressed, not while they are being built.
    return *ScreenManager::Get<MainMenuScreen>();
}

}  // namespace

void OptionsPage::BuildItems() {
    const ItemStyle& style = item_styles::kStandard;
    // Settings, controls and language sit where the touch hub has them. Each of the six pages has its own row:
    // no other menu leads to the gallery, the voting form or the about page.
    AddItem(kSettings, style, {this, [this] { Replace(MainMenu().GetDisplaySoundPage()); }});
    AddItem(menu_texts::kControls, style, {this, &OptionsPage::OpenControls});
    AddItem(kExtras, style, {this, [this] { Replace(MainMenu().GetExtrasPage()); }});
    AddItem(menu_texts::kLanguage, style, {this, [this] { Replace(MainMenu().GetLanguagePage()); }});
    // This opens a dialog and does not go through Replace, so the hub is not hidden here.
    AddItem(kChat, style, [] { MainMenu().GetChatOptionsDialog().ShowAnimated(); });
    AddItem(kInfo, style, {this, [this] { Replace(MainMenu().GetInfoPage()); }});
    SetBackItem(AddItem(menu_texts::kBack, style, {this, &OptionsPage::Back}));
    SetFooterIcons();
}

void OptionsPage::OnShown() {
    Focus();
    ShowAllItemObjects();
}

void OptionsPage::Replace(MenuScreen& page) {
    page.ShowAnimated();
    HideAnimated();
}

void OptionsPage::OpenControls() {
    Replace(MainMenu().GetControlsPage());
}

void OptionsPage::Back() {
    CloseAllPopups();
    MainMenu().BackToRootPage();
}

void MobileOptionsPage::BuildItems() {
    const ItemStyle& style = item_styles::kTouch;
    SetCaption(menu_texts::kOptions);
    AddPulsingItem(kSettings, style, {this, [this] { Replace(MainMenu().GetMobileSoundPage(), false); }});
    schemes = AddCyclingOption<ControlSchemePopup>(menu_texts::kControls, style);
    AddPulsingItem(menu_texts::kLanguage, style, {this, [this] { Replace(MainMenu().GetLanguagePage(), false); }});
    AddPulsingItem(menu_texts::kNewGame, style, &SceneChanger::RequestNewGame);
    AddPulsingItem(kGameOptions, style, {this, [this] { Replace(MainMenu().GetGameOptionsPage(), true); }});
    AddPulsingItem(menu_texts::kBack, style, {this, &MobileOptionsPage::Back});
}

void MobileOptionsPage::OnShown() {
    // A pad may have come or gone since the last show, so the list first adds or drops the pad's
    // scheme.
    schemes->DetectPad();
    Focus();
    ShowAllItemObjects();
    CloseAllPopups();
}

void MobileOptionsPage::Replace(MenuScreen& page, bool closeLists) {
    // Another item may have left the hub while this one was still pulsing.
    if (!IsVisible()) return;
    // Only the game options row asks for this; the sound and language rows leave an open list as
    // it is.
    if (closeLists) CloseAllPopups();
    page.ShowAnimated();
    HideAnimated();
}

void MobileOptionsPage::Back() {
    // If Language and Back are both touched within one pulse, both callbacks run. Once the first
    // has hidden the hub, the second stops here.
    if (!IsVisible()) return;
    CloseAllPopups();
    MainMenu().BackToRootPage();
}
