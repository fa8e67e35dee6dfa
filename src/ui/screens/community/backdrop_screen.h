/*
 * Supplies an overlay prefab, a screen type and a fixed depth, and leaves building, showing and
 * hiding to MenuDialog.
 */
#pragma once

#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"

/// A picture behind other screens.
class BackdropScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::Backdrop;

    BackdropScreen() : MenuDialog(kDepth) {}

private:
    static constexpr int kDepth = 200;

    void Configure() override { Setup(PrefabKind::Overlay, "backdrop"); }
};
