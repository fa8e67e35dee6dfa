#pragma once

#include "menus/pages/community/workshop_pages.h"
#include "ui/framework/screen_type.h"
#include "ui/screens/community/workshop_prompt_screen.h"

/// Asks for a vote on the community level that has just been won, and then opens the WorkshopLevelEndScreen.
class WorkshopItemScreen final : public WorkshopPromptScreen {
public:
    static constexpr ScreenType kType = ScreenType::WorkshopItem;

    WorkshopItemScreen() : WorkshopPromptScreen(KeyPrompts::Shown) {}

    /// Shows nothing when that level is not among the subscribed ones.
    void Open() override;
    /// Vote up and vote down.
    void ChooseA();
    void ChooseB();
    void Close();

private:
    void Configure() override { Setup(PrefabKind::Screen, "workshop_item"); }
    void OnBuilt() override;

    static WorkshopItemPtr FindCurrentItem();
    void Choose(void (*vote)(ItemId));

    WorkshopItemPage page;
};
