#pragma once

#include "ui/framework/menu_page.h"

class ControlSchemePopup;
class PauseScreen;

/// Resume, options, restart, quit. It has no back item, so cancel resumes.
class PauseMainPage final : public MenuPage {
public:
    PauseMainPage() : MenuPage("pause") {}

    void SetOwner(const Ref<PauseScreen>& screen) { owner = screen; }
    static void ResumeFromMenu();
    void NotifySubPage();
    void OpenOptions();
    void OpenQuitDialog();
    void RestartLevel();

private:
    void BuildItems() override;
    void OnShown() override;
    void OnHidden() override;
    /// On a touch screen: once a pad is in use, an item is lit for it to press.
    void LightForPad();

    Ref<PauseScreen> owner;
};

/// The three volumes and, in the touch edition, the control scheme.
class PauseOptionsPage final : public MenuPage {
public:
    PauseOptionsPage() : MenuPage("pause_options") {}

    static void Back();

private:
    void Configure() override;
    void BuildItems() override;
    void OnShown() override;

    Ref<ControlSchemePopup> schemes;
};

/// A lone back item on the controls page's prefab. Nothing shows it.
class PauseExtraPage final : public MenuPage {
public:
    PauseExtraPage() : MenuPage("controls") {}

    static void Back();

private:
    void BuildItems() override;
    void OnShown() override;
};
