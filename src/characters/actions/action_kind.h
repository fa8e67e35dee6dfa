#pragma once

#include "platform/core/named_enum.h"

/// The gadgets and abilities that the player can hold, one at a time. Prefabs and clips are named after the values.
/// Spanner, Keycard and Fuse do nothing by themselves: some machines require them.
NAMED_ENUM(ActionKind,
    None = 0,
    Spanner = 2,
    Mallet = 3,
    Disguise = 4,
    Keycard = 6,
    Fuse = 8,
    Overclock = 9,
    Solvent = 10,
    Charge = 11,
    Reprogram = 12,
    SmokeCan = 13,
    Flashbulb = 14,
    ArcWhip = 15,
    RustMite = 16,
    Prototype = 17,
    SteamVeil = 18,
    Overdrive = 19,
    Blame = 20,
    ChargePack = 21);
