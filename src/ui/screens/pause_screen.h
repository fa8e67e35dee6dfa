#pragma once

#include <memory>

#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"

class MenuPage;
class QuitLevelDialog;

/// The pause menu of a level played in the menu scene. Time stands still while it is shown; the level shows it
/// directly, so it is never the current screen.
class PauseScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::Pause;

    PauseScreen();
    ~PauseScreen() override;

    /// Harmless when nothing is paused.
    static void Resume();
    /// Writes the captions of a controls legend: labels named after a control, in any of its parts.
    static void FillControlLabels(const Ref<GameObject>& legend);

    void OpenSubPage();
    /// The caller shows the main page first.
    void CloseSubPage();
    void OnSubPageShown() {}
    void OnSubPageHidden() {}
    void OnTransitionDone() override;

    MenuPage& GetMainPage() const;
    MenuPage& GetOptionsPage() const;
    QuitLevelDialog& GetQuitDialog() const;

private:
    struct Pages;

    void Configure() override;
    void OnBuilt() override;
    void OnShown() override;
    void OnHidden() override;

    std::unique_ptr<Pages> pages;
    Ref<MenuPage> controlsPage;
    Ref<GameObject> levelRoot;
};
