/*
 * Makes the bot for a given kind and hands over ownership; idle falls to the default, the base Bot
 * that does nothing.
 */
#include "drive/bots/bot.h"

#include "drive/bots/careful_bot.h"
#include "drive/bots/monkey_bot.h"

std::unique_ptr<Bot> Bot::Make(BotKind kind) {
    switch (kind) {
        case BotKind::careful: return std::make_unique<CarefulBot>();
        case BotKind::reckless: return std::make_unique<RecklessBot>();
        case BotKind::monkey: return std::make_unique<MonkeyBot>();
        default: return std::make_unique<Bot>();
    }
}
