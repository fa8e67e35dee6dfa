#pragma once

#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"

/// A message from the workshop, with one button.
// TODO: its prefab and behaviour. Until it calls Setup it stays unbuilt, and showing it does nothing.
class WorkshopScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::Workshop;

    // TODO: show the text.
    static void ShowStatus(const std::string& /*text*/, bool /*flag*/) {}
};
