#pragma once

#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"

/// Asks a new player of the touch edition how they want to steer.
// TODO: its prefab and behaviour. Until it calls Setup it stays unbuilt, and showing it does nothing.
class StartupSchemeScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::StartupScheme;
};
