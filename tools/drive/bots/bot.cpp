#include "drive/bots/bot.h"

#include "drive/bots/monkey_bot.h"

std::unique_ptr<Bot> Bot::Make(BotKind kind) {
    switch (kind) {
        case BotKind::monkey: return std::make_unique<MonkeyBot>();
        default: return std::make_unique<Bot>();
    }
}
