#pragma once

#include "menus/pages/options/options_sub_page.h"

/// The touch edition's recording options.
// TODO: its own prefab and items.
class MobileGameOptionsPage final : public OptionsSubPage {
public:
    MobileGameOptionsPage() : OptionsSubPage("unfinished") {}

    void SetRecordingItemVisible(bool /*visible*/) {}
};
