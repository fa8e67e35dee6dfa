#pragma once

#include "menus/pages/options/options_sub_page.h"

/// About the game. Its prefab is all there is to it.
class InfoPage final : public OptionsSubPage {
public:
    InfoPage() : OptionsSubPage("about") {}
};

/// What the game is made with. No hub has room for it.
class ExtraInfoPage final : public OptionsSubPage {
public:
    ExtraInfoPage() : OptionsSubPage("colophon") {}
};
