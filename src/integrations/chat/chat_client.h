#pragma once

#include "platform/scene/component.h"

/// The connection to the audience's chat.
class ChatClient final : public Component {
public:
    void Connect() {}  // TODO
};
