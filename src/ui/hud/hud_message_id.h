#pragma once

#include "platform/core/named_enum.h"

/// The notices of the message panel: tips from the inspector's handbook, and from Memo1 on, memos from Head Office.
/// Each has an icon named after it.
NAMED_ENUM(HudMessageId,
    Witnesses = 0,
    CallBox = 1,
    Wardens = 2,
    Wrecks = 3,
    Haulers = 4,
    Machines = 5,
    Combos = 6,
    Bonus = 7,
    Hiding = 8,
    Shortcuts = 9,
    Noise = 10,
    Rebooting = 11,
    Foremen = 12,
    Gadgets = 13,
    Traffic = 14,
    Striking = 15,
    Memo1 = 16,
    Memo2 = 17,
    Memo3 = 18,
    Memo4 = 19,
    Memo5 = 20,
    None = 21);
