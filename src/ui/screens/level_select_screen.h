#pragma once

#include <memory>
#include <string>

#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"
#include "ui/widgets/label_pair.h"

class LevelBrowserPage;
class LevelSelectPage;
class PlayModePage;

/// The city map on which the player picks a level and then a play mode, with the route so far and the level's bests.
class LevelSelectScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::LevelSelect;

    LevelSelectScreen();
    ~LevelSelectScreen() override;

    void ShowModePage();
    void HideModePage();
    void HideModePanel();
    void HideBackButton();
    void ShowLevelStats(int bestScore, int bestTimeSeconds);

    LevelSelectPage& GetLevelListPage() const;
    PlayModePage& GetPlayModePage() const;
    /// Unbuilt in the touch edition.
    LevelBrowserPage& GetBrowserPage() const;

private:
    struct Pages;

    void Configure() override;
    void OnBuilt() override;
    void OnShown() override;
    void OnHidden() override;

    Ref<GameObject> Marker(int level) const;
    Ref<GameObject> Segment(int level) const;
    void ShowProgress();
    void ShowBackButton();
    void OnBackPressed();
    void RefreshMode();

    std::unique_ptr<Pages> pages;
    Ref<GameObject> map;
    Ref<GameObject> modePanel;
    LabelPair modeText;
    std::string shownModeText;
    TextLabel scoreValue;
    TextLabel timeValue;
};
