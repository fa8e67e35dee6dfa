#pragma once

#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"

class WorkshopItem;

/// Lists the community levels.
// TODO: its prefab and behaviour. Until it calls Setup it stays unbuilt, and showing it does nothing.
class WorkshopBrowserScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::WorkshopBrowser;

    static void StartLevelLoading(const std::shared_ptr<WorkshopItem>& /*item*/) {}
    bool IsBackAllowed() const { return true; }
    void StopQueue() {}
};
