/*
 * Gives options pages their back item, their behaviour when shown and their return to the hub. A
 * page that adds nothing of its own can use it unchanged, since BuildItems adds the back item and
 * OnShown sets up the focus.
 */
#include "menus/pages/options/options_sub_page.h"

#include "input/touch/mobile_settings.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

void OptionsSubPage::AddBackItem() {
    const Callback back{this, &OptionsSubPage::Back};
    SetBackItem(MobileSettings::IsMobile() ? AddPulsingItem(menu_texts::kBack, item_styles::kTouch, back)
                                           : AddItem(menu_texts::kBack, item_styles::kStandard, back));
}

void OptionsSubPage::AddPlainBackItem() {
    SetBackItem(AddItem(menu_texts::kBack, item_styles::kStandard, {this, &OptionsSubPage::Back}));
}

void OptionsSubPage::OnShown() {
    SetFooterIcons();
    ShowAllItemObjects();
    Focus();
    if (MobileSettings::IsMobile()) {
        UnhighlightAll();
    } else {
        // Gives the keys and the pad an item to start from.
        HighlightFirstUsable();
    }
}

void OptionsSubPage::Back() {
    // Another item may have left the page while this one was still pulsing.
    if (!IsVisible()) return;
    HideAnimated();
    ScreenManager::Get<MainMenuScreen>()->GetOptionsHub().ShowAnimated();
}
