#pragma once

#include <map>
#include <vector>

#include "drive/bots/bot.h"
#include "platform/core/random.h"
#include "platform/input/input_event.h"

/// Presses, clicks and touches at random, but backs out of the dialogs that could quit the game.
class MonkeyBot final : public Bot {
public:
    MonkeyBot();

    void Act() override;
    void LetGo() override;

private:
    void Hold(InputEvent press, InputEvent release);
    void DoSomething();
    Vec2 Anywhere();
    template <class List>
    auto Pick(const List& list) {
        return list[random.Range(0, static_cast<int>(list.size()))];
    }

    RandomGenerator random;
    /// By the frame they are due.
    std::multimap<int, InputEvent> releases;
    int nextFinger = 0;
};
