#pragma once

#include "platform/services/workshop/user_statistics.h"
#include "platform/services/workshop/workshop_service.h"
#include "support/menu_test.h"

/// The menus, with the workshop and statistics service on a folder of their own.
class WorkshopTest : public MenuTest {
protected:
    void OnLaunch() override {
        MenuTest::OnLaunch();
        const std::filesystem::path folder = withService ? Folder() : "";
        Provide<WorkshopService>(std::make_shared<WorkshopService>(folder));
        Provide<UserStatistics>(std::make_shared<UserStatistics>(folder));
    }

    void RelaunchWithoutService() {
        withService = false;
        Relaunch();
    }

    std::filesystem::path Folder() const { return DataDir() / "the workshop"; }
    static WorkshopService& Workshop() { return WorkshopService::GetInstance(); }
    static bool IsShown(ScreenType type) { return ScreenManager::GetScreen(type)->IsVisible(); }
    /// Empty while none is up.
    static std::string Message() {
        return IsShown(ScreenType::Workshop) ? TextAt(ScreenType::Workshop, "Front/Panel/Message") : "";
    }

private:
    bool withService = true;
};
