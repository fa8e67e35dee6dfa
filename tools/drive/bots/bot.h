#pragma once

#include <memory>

#include "platform/core/named_enum.h"

/// Spelled as on the command line.
NAMED_ENUM(BotKind, idle, careful, reckless, monkey);

/// A player made of code. It may read the whole world and changes nothing in it: it only pushes input events.
/// This one does nothing.
class Bot {
public:
    static std::unique_ptr<Bot> Make(BotKind kind);
    virtual ~Bot() = default;

    /// Before each frame.
    virtual void Act() {}
    /// Releases whatever it holds down.
    virtual void LetGo() {}
};
