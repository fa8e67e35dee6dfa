#pragma once

#include "ui/framework/menu_page.h"
#include "ui/screens/community/workshop_item_view.h"

/// The list of community levels beside the desktop's level choice.
// TODO: its prefab and behaviour. Until it calls Setup it stays unbuilt, and showing it does nothing.
class LevelBrowserPage final : public MenuPage {
public:
    LevelBrowserPage() : MenuPage("level_browser") {}

    Ref<WorkshopItemView> GetSelectedEntry() const { return nullptr; }
    void ClearSelectedEntry() {}
    bool IsListOpen() const { return false; }
    void StartInputTick() {}
    void ShowStartButton() {}
    void HideStartButton() {}

private:
    void Configure() override {}
};
