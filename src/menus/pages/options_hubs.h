#pragma once

#include "ui/framework/menu_page.h"

class ControlSchemePopup;

/// The desktop's list of option pages.
class OptionsPage final : public MenuPage {
public:
    OptionsPage() : MenuPage("options") {}

    void Back();
    void OpenControls();

private:
    void BuildItems() override;
    void OnShown() override;

    void Replace(MenuScreen& page);
};

/// The touch edition's list of option pages. It has no back item for the cancel input, only a row to touch.
class MobileOptionsPage final : public MenuPage {
public:
    MobileOptionsPage() : MenuPage("touch_options") {}

private:
    void BuildItems() override;
    void OnShown() override;

    void Replace(MenuScreen& page, bool closeLists);
    void Back();

    Ref<ControlSchemePopup> schemes;
};
