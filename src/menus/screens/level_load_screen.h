#pragma once

#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"

/// Showing it builds the level inside the menu scene. It is invisible, and stays the current screen during play;
/// the overlay stays up until it is ready.
class LevelLoadScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::LevelLoad;

    LevelLoadScreen();

    /// The level is there, and may be uncovered.
    void SetShowFlag() { SetReady(true); }

private:
    void Configure() override;
    void OnShown() override { StartLoading(); }

    static void StartLoading();
};
