#pragma once

#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"

/// What follows a community level.
// TODO: its prefab and behaviour. Until it calls Setup it stays unbuilt, and showing it does nothing.
class WorkshopLevelEndScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::WorkshopLevelEnd;
};
