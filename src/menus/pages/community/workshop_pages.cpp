/*
 * Drives the workshop pages: the browser's single way back to the main menu, and the back and
 * confirm pair whose work is handed in through SetActions. The pair's handlers log the press and
 * pass it on to the stored callbacks, so both must be set before either item can be pressed.
 */
#include "menus/pages/community/workshop_pages.h"

#include "platform/core/log.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/community/workshop_browser_screen.h"
#include "ui/screens/main_menu_screen.h"

void WorkshopBrowserPage::BuildBackItem() {
    SetBackItem(AddLooseItem({}, item_styles::kStandard, {this, &WorkshopBrowserPage::OnBack}));
}

void WorkshopBrowserPage::OnShown() {
    ShowAllItemObjects();
    Focus();
    HighlightFirstUsable();
}

void WorkshopBrowserPage::OnBack() {
    const Ref<WorkshopBrowserScreen> browser = ScreenManager::Get<WorkshopBrowserScreen>();
    // Nothing has been changed up to here, so a refused press leaves the page shown and the queue
    // running.
    if (!browser->IsBackAllowed()) return;
    HideAnimated();
    browser->StopQueue();
    ScreenManager::Get<MainMenuScreen>()->GetRootPage().Focus();
    ScreenManager::Show(ScreenType::MainMenu, Transition::Animated);
}

void WorkshopPromptPage::SetActions(Callback back, Callback confirm) {
    backAction = std::move(back);
    confirmAction = std::move(confirm);
}

void WorkshopPromptPage::BuildItems() {
    SetBackItem(AddLooseItem({}, item_styles::kPrompt, {this, &WorkshopPromptPage::OnBack}));
    SetDefaultItem(AddLooseItem({}, item_styles::kPrompt, {this, &WorkshopPromptPage::OnConfirm}));
    RefreshPromptIcons();
}

void WorkshopPromptPage::OnShown() {
    Focus();
}

void WorkshopPromptPage::OnBack() {
    Log::Info("Workshop page: back");
    backAction();
}

void WorkshopPromptPage::OnConfirm() {
    Log::Info("Workshop page: confirm");
    confirmAction();
}
