#pragma once

#include "platform/core/named_enum.h"

/// The trees that code switches characters to. Each is the file content/trees/<name>.yaml.
NAMED_ENUM(NpcTreeId,
           None = 0,
           Base = 1,        // the crowd's drift from spot to spot
           Alarm = 4,       // the first witness runs to a call box
           Search = 5,      // gets away from something upsetting
           Responder = 6,   // a Warden fresh off the van
           Chase = 7,       // a Warden after the suspect
           Leave = 8,       // a Warden on the way back to the van
           Victory = 9,     // the player, once the level is won
           Vacate = 13,     // leaves the room
           Gather = 14,     // goes to the focus rooms
           MissTool = 16,   // the tinkerer finds its tool gone
           Gawk = 20,       // stares at a machine that took somebody
           Summoned = 25,   // goes to the level's attraction
           Meeting = 28,    // a named group goes to its meeting
           Queasy = 29,
           Assistant = 30,  // tries to tackle the suspect
           Accuse = 31,     // a later witness with a suspect to report
           WakeUp = 32,     // comes round in the player's arms
           Interacted = 33,
           MeterFull = 34,
           Converted = 36);
