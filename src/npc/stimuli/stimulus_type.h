#pragma once

#include "platform/core/named_enum.h"

/// Everything that can reach a character. What each type does is the table in stimulus.cpp.
NAMED_ENUM(StimulusType,
           Strike = 0,
           Shove = 1,  // every character's own stimulus until something replaces it
           KnockOutBlow = 2,
           Stun = 3,
           Blast = 4,
           HugeBlast = 5,
           Burst = 6,
           Fumes = 7,
           HazardSource = 8,  // leaves a lingering hazard
           FumesPulse = 9,
           HazardPulse = 10,
           Inert = 11,
           Swallow = 12,  // the victim vanishes at once
           Tripwire = 13,
           SmallBlast = 14,
           LargeBlast = 15,
           Crush = 16,
           Dispose = 17,  // one victim falls, then vanishes
           Shock = 18,
           CleanKill = 19,  // the wreck counts as dealt with
           SleepPulse = 20,
           AreaStrike = 21,
           Jab = 22,
           SleepCloud = 23,  // leaves a knock-out cloud
           SmokeCloud = 24,  // leaves a concealing cloud
           DisposeAll = 25,  // as Dispose, for everyone in reach
           SmokePulse = 26,
           Snare = 27,
           CloseStrike = 28,
           HeavyStrike = 29,
           Reprogram = 30,  // a long knock-out that marks the victim for conversion
           Beam = 31);

/// What a stimulus does to a character that perceives it.
NAMED_ENUM(ReactionClass, Notify = 0, KnockOut = 1, Lethal = 2, Status = 3);

/// What a stimulus can leave behind. The value is also the number in the effect prefab's name.
NAMED_ENUM(StimulusEffectKind, None = 0, Fumes = 1, Hazard = 2, SleepCloud = 3, SmokeCloud = 4);
