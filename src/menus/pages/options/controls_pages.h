#pragma once

#include <initializer_list>
#include <optional>

#include "menus/pages/options/options_sub_page.h"

/// A page with a legend of the controls, which has a part for each way to play.
class LegendPage : public OptionsSubPage {
protected:
    using OptionsSubPage::OptionsSubPage;

    /// Shows those parts alone. Beside the pause menu the page is nothing but its legend.
    void ShowLegend(std::initializer_list<std::string_view> parts);
    /// The touch edition leaves nothing highlighted behind.
    void GoBack() override;
};

/// The legend of the controls in use, opened from the desktop hub and shown beside the pause menu.
class ControlsPage final : public LegendPage {
public:
    ControlsPage() : LegendPage("controls") {}

private:
    void BuildItems() override;
    void OnShown() override;
    void OnHidden() override;
    /// On the desktop the stored scheme is the device last played with: a pad taken up in the menus, or put down,
    /// is stored here too, so that the legend shows the controls of the device in use. A touch screen keeps its stored
    /// scheme and shows the pad's part only while a pad is in use.
    void FollowDevice();

    std::optional<InputScheme> shownFor;
};

/// The legend of the edition's usual controls. No hub has room for it.
class ControlSchemePage final : public LegendPage {
public:
    ControlSchemePage() : LegendPage("control_scheme") {}

private:
    void BuildItems() override;
    void OnShown() override;
};
