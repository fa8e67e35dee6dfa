#pragma once

#include "platform/core/named_enum.h"

/// What an objective, a vote or a hotkey can make happen in a level. Most call in a level event, and are named
/// after who arrives with it; see scripted_actions.cpp.
NAMED_ENUM(ScriptedActionId,
    Visitors = 0,
    ArmouredVisitors = 1,
    Couriers = 2,
    InsulatedVisitors = 3,
    Guards = 4,
    Guests = 5,
    Customers = 6,
    Repairers = 7,
    Bystanders = 8,
    Tourists = 9,
    Commuters = 10,
    Performers = 11,
    Parade = 12,
    Procession = 13,
    NightShift = 14,
    Delegation = 15,
    Apprentices = 16,
    Pensioners = 17,
    SpawnGatecrashers = 18,
    SpawnStowaways = 19,
    Recluses = 20,
    Sightseers = 21,
    UseSweepCrusher = 22,
    UseSlidingCrusher = 23,
    UseDroppingCrusher = 24,
    Passengers = 25,
    FinaleFirstStage = 26,
    FinaleSecondStage = 27,
    FinaleBothStages = 28,
    TutorialStep2 = 29,
    TutorialStep3 = 30);
