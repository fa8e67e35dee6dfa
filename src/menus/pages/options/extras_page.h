#pragma once

#include "menus/pages/options/options_sub_page.h"

/// The gallery of intros.
// TODO: its own prefab and items.
class ExtrasPage final : public OptionsSubPage {
public:
    ExtrasPage() : OptionsSubPage("unfinished") {}
};
