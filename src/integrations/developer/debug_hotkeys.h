#pragma once

#include "platform/scene/component.h"

/// Keys that fire the scripted actions, switch the Wardens off and gather a crowd. They collide with the player's.
class DebugHotkeys final : public Component {
    void Update() override;
};
