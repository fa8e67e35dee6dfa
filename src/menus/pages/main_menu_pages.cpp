/*
 * Builds the root menus of both editions and the jumps they lead to. HasGameToContinue shapes the
 * first item: without a game, the desktop's continue is unavailable, while the touch edition's
 * play starts a new one instead.
 */
#include "menus/pages/main_menu_pages.h"

#include "foundation/scene_changer.h"
#include "menus/dialogs/message_dialog.h"
#include "platform/scene/game_object.h"
#include "session/profile/save_manager.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/transition_overlay.h"
#include "ui/screens/main_menu_screen.h"

namespace {

const TextKey kPlay{"menu.play"};
constexpr ItemStyle kPlayStyle = ItemStyle::Steady(Inks(Ink::Mint, Ink::Haze));

void ShowOptionsHub() {
    ScreenManager::Get<MainMenuScreen>()->ShowOptionsHub();
}

void AskToQuit() {
    ScreenManager::Get<MainMenuScreen>()->GetMessageDialog().ShowAnimated();
}

}  // namespace

bool HasGameToContinue() {
    SaveManager& saves = SaveManager::Instance();
    // The order matters: without a profile the check stops at HasProfile, and GetProfile is not
    // called.
    return saves.HasProfile() && saves.GetProfile().IsCodeUnlocked(SceneCode::Canteen);
}

void ShowLevelChoice() {
    ScreenManager::Show(ScreenType::LevelSelect, Transition::Animated);
    // Takes the input away from the menu being left; the level page claims the focus itself in its
    // OnShown.
    MenuInputFocus::Instance().SetTarget(nullptr);
}

void MainMenuPage::BuildItems() {
    // Read once, while the items are built: it sets both the look of the continue item and whether
    // it can be chosen.
    const bool canContinue = HasGameToContinue();
    AddItem(menu_texts::kContinue, canContinue ? item_styles::kStandard : item_styles::kUnavailable, &ShowLevelChoice)
        .SetAvailable(canContinue);
    AddItem(menu_texts::kNewGame, item_styles::kStandard, &SceneChanger::RequestNewGame);
    AddItem(menu_texts::kOptions, item_styles::kStandard, &ShowOptionsHub);
    SetBackItem(AddItem(menu_texts::kQuit, item_styles::kStandard, &AskToQuit));
    ShowAllItemObjects();
}

void MainMenuPage::ShowWorkshopBrowser() {
    MenuInputFocus::Instance().SetTarget(nullptr);
    // The cover goes up first, because the instant switch has no animation to hide the change.
    ScreenManager::GetOverlay()->Cover();
    ScreenManager::Show(ScreenType::WorkshopBrowser, Transition::Instant);
}

void MobileMainMenuPage::BuildItems() {
    AddPulsingItem(kPlay, kPlayStyle, HasGameToContinue() ? &ShowLevelChoice : &SceneChanger::RequestNewGame);
    AddPulsingItem({}, item_styles::kStandard, &ShowOptionsHub);
    ShowAllItemObjects();
}

void MobileMainMenuPage::OnShown() {
    // Back to full size on each showing, so that no scale from an earlier one remains.
    GetItems().front()->GetRoot()->SetLocalScale(Vec3(1));
    UnhighlightAll();
}
