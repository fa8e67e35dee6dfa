#pragma once

#include "menus/pages/options/options_sub_page.h"

/// The desktop's display and sound options.
// TODO: its own prefab and items.
class InputOptionsPage final : public OptionsSubPage {
public:
    InputOptionsPage() : OptionsSubPage("unfinished") {}
};

/// The touch edition's sound options.
// TODO: its own prefab and items.
class VideoOptionsPage final : public OptionsSubPage {
public:
    VideoOptionsPage() : OptionsSubPage("unfinished") {}
};
