#pragma once

#include <vector>

#include "platform/core/callback.h"

/// Keeps the stack of back actions that shown dialogs leave for Escape.
// TODO: the live menu buttons, and the tick that serves them and this stack.
class MenuButtonRegistry {
public:
    static void PushBackAction(Callback action);
    /// Removes every equal entry.
    static void RemoveBackAction(const Callback& action);

private:
    std::vector<Callback> backStack;
};
