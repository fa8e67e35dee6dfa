#pragma once

#include <memory>

#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"

class ChatOptionsDialog;
class ControlsPage;
class ExtrasPage;
class InfoPage;
class DisplaySoundOptionsPage;
class LanguageChoicePage;
class MenuPage;
class MessageDialog;
class MobileGameOptionsPage;
class NewGameDialog;
class SceneLoadDialog;
class MobileSoundOptionsPage;

/// The main menu. It owns both editions' root pages and options hubs, the pages under the hubs, and the dialogs.
class MainMenuScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::MainMenu;

    MainMenuScreen();
    ~MainMenuScreen() override;

    void ShowTitle();
    /// Also works over the level choice, where this screen is not the current one.
    void ShowOptionsHub();
    void BackToRootPage();
    /// Opens the hub with the extras page on top, as the player left them to watch an intro.
    void ShowExtras();
    void ShowNewGameDialog();
    void OnTransitionDone() override;

    /// These three belong to the running edition.
    MenuPage& GetRootPage() const;
    MenuPage& GetOptionsHub() const;
    LanguageChoicePage& GetLanguagePage() const;

    DisplaySoundOptionsPage& GetDisplaySoundPage() const;
    MobileSoundOptionsPage& GetMobileSoundPage() const;
    MobileGameOptionsPage& GetGameOptionsPage() const;
    ControlsPage& GetControlsPage() const;
    InfoPage& GetInfoPage() const;
    ExtrasPage& GetExtrasPage() const;
    NewGameDialog& GetNewGameDialog() const;
    MessageDialog& GetMessageDialog() const;
    ChatOptionsDialog& GetChatOptionsDialog() const;
    SceneLoadDialog& GetSceneLoadDialog() const;

private:
    struct Pages;

    void Configure() override;
    void OnBuilt() override;
    void OnShown() override;
    void OnHidden() override;

    Ref<GameObject> HubPanel() const;

    std::unique_ptr<Pages> pages;
    // Set while the hub is open over another screen.
    Ref<MenuPage> coveredPage;
};
