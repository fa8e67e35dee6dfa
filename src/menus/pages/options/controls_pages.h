#pragma once

#include "menus/pages/options/options_sub_page.h"

/// The legend of the controls, which the pause screen also shows.
// TODO: its own prefab and items.
class ControlsPage final : public OptionsSubPage {
public:
    ControlsPage() : OptionsSubPage("unfinished") {}

private:
    void Configure() override {}
};

/// The legend of the edition's controls.
// TODO: its own prefab and items.
class ControlSchemePage final : public OptionsSubPage {
public:
    ControlSchemePage() : OptionsSubPage("unfinished") {}
};
