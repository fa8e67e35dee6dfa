#pragma once

#include "platform/core/named_enum.h"

/// What kind of character a spawner makes. Role setup turns it into flags and effects; roles that it
/// treats alike differ only in the prefabs and trees that levels give them.
NAMED_ENUM(CharacterRole,
           Crowd = 1,           // an ordinary counted target
           Responder = 2,       // a Warden: strike-proof, answers alarms
           Bodiless = 3,        // counted, but leaves no wreck and cannot be knocked out
           Player = 4,
           Bystander = 5,       // not counted, has no suspicion meter
           Extra = 6,           // inactive scenery
           Bearer = 7,          // a Scrap Hauler: cannot be killed, carries wrecks off
           Visitor = 8,         // strike-proof and not counted, as are 10, 11, 12 and 17
           Reinforcement = 9,   // a Welder: cannot be killed, seals passages
           ArmouredVisitor = 10,
           Courier = 11,
           InsulatedVisitor = 12,
           Guard = 13,          // a Foreman: strike-proof, hits back
           Guest = 14,          // counted like the crowd, as are 15, 16, 18 to 21 and 24
           Customer = 15,
           Latecomer = 16,
           Repairer = 17,
           Tourist = 18,
           Commuter = 19,
           Performer = 20,
           Worker = 21,
           BodilessExtra = 22,
           Recluse = 23,        // counted, but cannot be talked into moving
           Passenger = 24);
