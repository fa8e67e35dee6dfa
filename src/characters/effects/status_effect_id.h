/*
 * Names the kinds of status effect and the groups they can be aimed at, as numbered enums that the
 * rule table and the effect lists share.
 */
#pragma once

#include "platform/core/named_enum.h"

// A new id needs its own case in EffectRule::For; without one it does nothing and ends after one
// step.
NAMED_ENUM(StatusEffectId,
           None = 0,
           SpeedBoost = 1,
           Disguise = 2,
           Carrying = 3,
           MeterFull = 4,
           StrikeProof = 5,
           Blinded = 6,
           PhantomPace = 7,
           InertA = 8,
           WreckerPace = 9,
           Blame = 10,
           Sprint = 11,
           Resting = 12,
           Strolling = 13,
           SpecialRoomDeath = 14,
           InertB = 15,
           Armoured = 16,
           Insulated = 17,
           Concealed = 18,
           DelayedDeath = 19,
           Sickness = 20,
           Convert = 21,
           Exhausted = 22,
           Rush = 23,
           RushStrikes = 24,
           Agitated = 25,
           KnockedOut = 26);

/// Whom an effect is meant for.
NAMED_ENUM(EffectTarget, None = 0, Player = 1, Everyone = 2, Npcs = 3);
