#pragma once

#include "input/prompts/control_scheme_manager.h"
#include "ui/framework/key_reader.h"
#include "ui/framework/menu_page.h"
#include "ui/screens/community/entry_browser.h"

/// The list of community levels that slides over the desktop's level choice. It reads keys and pad itself, and
/// while it is open it says what they would press.
class LevelBrowserPage final : public MenuPage, public EntryBrowser, public KeyReader {
public:
    LevelBrowserPage() : MenuPage("level_browser") {}

    bool IsListOpen() const { return listOpen; }
    void ToggleList();
    /// Empties the list and puts it away at once.
    void Close();
    /// From the next frame on, so that the press which led here does not count again.
    void StartInputTick();

    /// The start button shows with the play modes, and the picture, which would lie over them, without.
    void ShowStartButton() { SetChoosingMode(true); }
    void HideStartButton() { SetChoosingMode(false); }

    void SelectNextEntry() { Step(Scroll::Down); }
    void SelectPreviousEntry() { Step(Scroll::Up); }

    /// Confirm, the selected row; cancel, the close button; action, the workshop's page, where it can be opened.
    Ref<GameObject> WouldPress(MenuPress press) const override;
    /// The tabs, which the arrows turn, the scroll steps and the rows, which they step through.
    bool Reaches(const GameObject& object) const override;

private:
    void OnBuilt() override;
    void OnShown() override { OnShowHook(); }
    void OnHidden() override { OnHideHook(); }

    void OnEntryClicked(const EntryPtr& entry) override;
    void OnTabBuilt() override;
    bool ShowsLocalLevels() const override { return false; }
    bool ShowsDetailsOf(const WorkshopItem* item) const override { return item && !item->description.empty(); }
    float ScrollStepSize() const override;

    void OnShowHook();
    void OnHideHook();
    /// The close button's click.
    void OnToggleButton() { ToggleList(); }
    void ResetListPanel();
    void SlideTo(float x);
    void HandleInput();
    /// Whether the keys and the pad work the open list now, with nothing over it.
    bool ReadsKeys() const;
    bool IsCovered() const;
    void Press(MenuPress press, const Ref<GameObject>& hit);
    void GoBack() override;
    void Choose(const EntryPtr& entry);
    void StopInputTick();
    /// Has the menu focus ask this page what its keys would do, while it reads them with the list open.
    void FollowKeyReading();
    void Step(Scroll direction);
    void ShowModes();
    void SetChoosingMode(bool choosing);
    void ShowChooseHint(bool shown);
    void ShowStoreButton();
    void ShowHints();
    void FollowDevice();
    static void StartChosenLevel();
    static void OnSteamButton();

    Ref<GameObject> slider;
    Ref<Button> storeButton;
    Ref<Button> toggleButton;
    Ref<Button> startButton;
    bool listOpen = false;
    int entryIndex = 0;
    int tickStartFrame = -1;
    bool ticking = false;
    InputScheme hintScheme = InputScheme::Keyboard;
};
