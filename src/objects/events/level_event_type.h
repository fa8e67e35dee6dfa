#pragma once

#include "platform/core/named_enum.h"

/// A level holds at most one event of each type. The type selects the event's kind (see level_event_kinds.cpp).
NAMED_ENUM(LevelEventType,
    WardenVan = 0,
    HaulerTruck = 1,
    Walker = 2,
    Glider = 3,
    Hatch = 4,
    DropShip = 5,
    CleanupTanker = 6,
    Tram = 7,
    WalkerAlt = 8,
    CarA = 9,
    CarB = 10,
    CarC = 11,
    CarD = 12,
    GliderInFront = 13,
    CarE = 14,
    Jalopy = 15,
    CarF = 16,
    CarG = 17,
    HatchAlt = 18,
    RoadRoller = 19,
    CarH = 20,
    Carriage = 21,
    Sprayer = 22,
    Balloon = 23,
    SearchShip = 24,
    Gunship = 25);

/// A run goes through these in the order Idle, Arriving, Arrived, Present, Leaving.
NAMED_ENUM(LevelEventState, Idle = 1, Arriving = 2, Arrived = 3, Leaving = 4, Present = 6);

/// When an event that has let its characters out goes away again. A character is done once it is dead or gone.
NAMED_ENUM(DepartureRule, AnyDone = 1, AllDone = 2, CountDone = 3, Timed = 4, AtOnce = 5);

/// Categories are numbers that a level gives its events and that scripts start them by. The game itself calls two.
namespace event_categories {

constexpr int kAlarm = 0;
constexpr int kBodyCollection = 2;

}  // namespace event_categories
