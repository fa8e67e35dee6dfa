/*
 * Gives the title screen a single item, lit at each show, whose press is passed on to the title
 * screen.
 */
#include "menus/pages/title_skip_page.h"

#include "menus/screens/title_screen.h"
#include "ui/framework/screen_manager.h"

void TitleSkipPage::BuildItems() {
    SetDefaultItem(
        AddLooseItem({}, item_styles::kStandard, [] { ScreenManager::Get<TitleScreen>()->OnContinuePressed(); }));
}

void TitleSkipPage::OnShown() {
    ShowAllItemObjects();
    Focus();
    HighlightFirstUsable();
}
