#pragma once

#include "menus/pages/community/workshop_pages.h"
#include "ui/framework/screen_type.h"
#include "ui/screens/community/entry_browser.h"

/// A whole screen for browsing, subscribing to and starting community levels.
class WorkshopBrowserScreen final : public MenuDialog, public EntryBrowser {
public:
    static constexpr ScreenType kType = ScreenType::WorkshopBrowser;

    WorkshopBrowserScreen();

    /// Starts the profile's current level through the loading screen.
    static void StartLevelLoading();
    /// Starts it in a scene of its own.
    static void LoadCommunityLevel();

    /// False while the lists are being fetched or one of the three buttons is at work.
    bool IsBackAllowed() const { return idle; }
    /// Does nothing while the overlay is up.
    void StopQueue();
    void EnableSubscribeButton();
    /// Gives the screen back to the player after a button's work has come to nothing.
    void AbandonAction();

    void OnSubscribeButton();
    void OnPlayButton();
    void OnSceneButton();

private:
    void Configure() override { Setup(PrefabKind::Screen, "workshop_browser"); }
    void OnBuilt() override;
    void OnShown() override { Refresh(); }
    void OnHidden() override { Reset(); }
    void OnTransitionDone() override { ShowPage(); }

    void OnEntryClicked(const EntryPtr& entry) override;
    void OnDetailsChanged(const WorkshopItem* item) override;
    bool ShowsLocalLevels() const override { return true; }
    float ScrollStepSize() const override;

    void Refresh();
    void Reset();
    void ShowPage() { page.ShowAnimated(); }
    void SetActionsClickable(bool clickable);
    void QueueIdle();
    void StartSelectedLevel();

    WorkshopBrowserPage page;
    NguiTextLabel title;
    Ref<Button> subscribeButton;
    Ref<Button> sceneButton;
    bool idle = false;
};
