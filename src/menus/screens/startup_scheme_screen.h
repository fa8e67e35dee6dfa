#pragma once

#include "input/touch/control_scheme.h"
#include "ui/framework/menu_page.h"
#include "ui/framework/screen_type.h"

/// Asks a new player of the touch edition how they want to steer. It lies over the level and answers to touch; a
/// player who holds a pad walks its two answers with it and picks one.
class StartupSchemeScreen final : public MenuPage {
public:
    static constexpr ScreenType kType = ScreenType::StartupScheme;

    StartupSchemeScreen() : MenuPage("startup_scheme") {}

private:
    void BuildItems() override;
    void OnShown() override;
    void OnHidden() override;

    void OnFirstScheme() { Choose(ControlScheme::TapToMove); }
    void OnSecondScheme() { Choose(ControlScheme::VirtualStick); }
    void Choose(ControlScheme scheme);
    /// Its hints name the device in use, and while a pad is in use an answer is always lit, so that the pad's
    /// confirm button picks something.
    void FollowThePad();

    /// The page that had the keys and the pad before the question took them, given back once it is answered.
    Ref<MenuPage> before;
    /// The device whose buttons the hints name.
    InputScheme footerScheme = InputScheme::Keyboard;
};
