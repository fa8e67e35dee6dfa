#pragma once

#include "input/touch/control_scheme.h"
#include "ui/framework/menu_page.h"
#include "ui/framework/screen_type.h"

/// Asks a new player of the touch edition how they want to steer. It lies over the level, and only answers to touch.
class StartupSchemeScreen final : public MenuPage {
public:
    static constexpr ScreenType kType = ScreenType::StartupScheme;

    StartupSchemeScreen() : MenuPage("startup_scheme") {}

private:
    void BuildItems() override;

    void OnFirstScheme() { Choose(ControlScheme::TapToMove); }
    void OnSecondScheme() { Choose(ControlScheme::VirtualStick); }
    void Choose(ControlScheme scheme);
};
