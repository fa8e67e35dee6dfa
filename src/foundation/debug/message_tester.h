#pragma once

#include "platform/widgets/gui_panel.h"

/// Two buttons that send messages to the other components of its object. An argument follows the name after a space.
class MessageTester final : public GuiPanel {
    void Start() override;
    void OnGui() override;
};
