/*
 * Cuts the text into growing prefixes in advance and queues one call of `show` for each, so the
 * queue alone paces the typing.
 */
#include "ui/hud/typewriter.h"

#include "foundation/action_queue.h"
#include "platform/core/unicode.h"

void EnqueueTyping(ActionQueue& queue, const std::string& text, std::size_t charactersPerStep, int waitFrames,
                   const Delegate<void(std::string_view)>& show) {
    const std::size_t length = unicode::Length(text);
    // Needs a step above zero, or the loop would not end. Ten characters at four a step queue
    // prefixes of 4 and 8, and the last step shows all ten.
    for (std::size_t count = charactersPerStep; count <= length; count += charactersPerStep) {
        queue.Enqueue([show, part = std::string(unicode::Prefix(text, count))] { show(part); });
        if (waitFrames > 0) queue.EnqueueWait(waitFrames);
    }
    queue.Enqueue([show, text] { show(text); });
}
