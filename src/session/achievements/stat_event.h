#pragma once

#include "platform/core/named_enum.h"

/// What the game reports to the AchievementManager. NoObjectUsed and Unseen count down: they start earned, and
/// each report of -1 spoils them. BreakTaken, EncoreHeard and HobbyObserved come from behaviour trees only.
NAMED_ENUM(StatEvent,
    GameStarted = 3,
    ObjectUsed = 4,
    StrikeHit = 5,
    BodyStashed = 6,
    NoObjectUsed = 7,
    Combo10 = 8,
    Combo15 = 9,
    Combo20 = 10,
    FlaggedTargetKilled = 11,
    PlayerKilled = 12,
    AlertedKilled = 13,
    MarkedModelKilled = 14,
    FinaleWon = 15,
    LostWithOneLeft = 16,
    BreakTaken = 17,
    EncoreHeard = 18,
    KnockedOutKilled = 19,
    DeviceReached = 20,
    FastWin = 21,
    CrusherSpree = 22,
    KilledByEffect = 23,
    CloudReleased = 24,
    CharacterKilled = 25,
    HobbyObserved = 26,
    Unseen = 27);

/// An achievement bears the id of the event that earns it.
using AchievementId = StatEvent;
