#pragma once

#include "menus/pages/options/options_sub_page.h"

/// About the game.
// TODO: its own prefab and items.
class InfoPage final : public OptionsSubPage {
public:
    InfoPage() : OptionsSubPage("unfinished") {}
};

/// A second page of information.
// TODO: its own prefab and items.
class ExtraInfoPage final : public OptionsSubPage {
public:
    ExtraInfoPage() : OptionsSubPage("unfinished") {}
};
