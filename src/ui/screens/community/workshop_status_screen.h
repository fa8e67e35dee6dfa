#pragma once

#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"

/// Says what the workshop is busy with.
// TODO: its prefab and behaviour. Until it calls Setup it stays unbuilt, and showing it does nothing.
class WorkshopStatusScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::WorkshopStatus;

    void SetMessage(std::string_view /*text*/) {}
    void ClearMessage() {}
};
