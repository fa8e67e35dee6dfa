#pragma once

#include <array>

#include "ui/framework/menu_dialog.h"
#include "ui/framework/menu_item.h"

/// An overlay that spaces a row of seven entries evenly about its centre. The first four are buttons.
class PagedListScreen final : public MenuDialog {
public:
    void Close();

private:
    void Configure() override;
    void OnBuilt() override;

    void LayOutRow();

    std::array<MenuItem, 4> buttons;
};

/// An overlay that is nothing but its prefab.
class PlainOverlayScreen final : public MenuScreen {
    void Configure() override { Setup(PrefabKind::Overlay, "plain"); }
};
