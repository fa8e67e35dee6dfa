#pragma once

#include <string>

#include "platform/core/callback.h"

class ActionQueue;

/// Queues steps that show ever more of a text, `charactersPerStep` at a time with `waitFrames` after each, and a last
/// step that shows all of it.
void EnqueueTyping(ActionQueue& queue, const std::string& text, std::size_t charactersPerStep, int waitFrames,
                   const Delegate<void(std::string_view)>& show);
