#pragma once

#include "ui/framework/menu_page.h"

/// The twenty levels on the map. Item i stands for level i + 1.
class LevelSelectPage final : public MenuPage {
public:
    LevelSelectPage() : MenuPage("level_list") {}

    /// Takes the focus again, on the level that was chosen.
    void ReturnFromModes();
    /// The touch edition's way back is a button of the screen's, which cancel presses as well.
    void GoBackBy(MenuItem& button);

private:
    void BuildItems() override;
    void OnShown() override;
    void OnEntryHighlighted(int number) override { ShowStats(number); }

    void RefreshAvailability();
    void HighlightStart();
    static void ShowStats(int level);
    void ShowModeBadges();
    void ChooseLevel(int level);
    static void StoreChosenLevel(int level);
    void LeaveToMainMenu();

    int chosenLevel = 1;
};
