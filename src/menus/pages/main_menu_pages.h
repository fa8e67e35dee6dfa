#pragma once

#include "ui/framework/menu_page.h"

/// Whether the player is past the tutorial, and so has a game to go back to.
bool HasGameToContinue();
/// Leaves for the level choice, which takes the focus once it is there.
void ShowLevelChoice();

/// The desktop's root page: continue, new game, options, quit.
class MainMenuPage final : public MenuPage {
public:
    MainMenuPage() : MenuPage("main_menu") {}

    /// Has no item: the level choice lists the community levels itself.
    static void ShowWorkshopBrowser();

private:
    void BuildItems() override;
    void OnShown() override {}
};

/// The touch edition's root page: play, and a cog for the options.
class MobileMainMenuPage final : public MenuPage {
public:
    MobileMainMenuPage() : MenuPage("touch_main_menu") {}

private:
    void BuildItems() override;
    void OnShown() override;
};
