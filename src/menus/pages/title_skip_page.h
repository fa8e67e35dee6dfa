#pragma once

#include "ui/framework/menu_page.h"

/// The title's one item, which has no picture and covers the whole screen.
class TitleSkipPage final : public MenuPage {
public:
    TitleSkipPage() : MenuPage("title") {}

private:
    void BuildItems() override;
    void OnShown() override;
};
