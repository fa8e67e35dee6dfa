#pragma once

#include "platform/core/service.h"

/// Lets the audience choose, round after round, which objective advances next.
class ChatVoting {
public:
    static ChatVoting& Instance() { return Service<ChatVoting>(); }

    void Setup() {}              // TODO
    void SetupSpecialLevel() {}  // TODO
    void Stop() {}               // TODO
};
