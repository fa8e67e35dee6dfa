#pragma once

#include <vector>

#include "platform/core/named_enum.h"

/// The rooms of a level. A room's object in the scene bears its value's name. A level file numbers its rooms from
/// Area1 upwards unless it gives one a particular id.
NAMED_ENUM(RoomId,
    None = 0,
    Area1, Area2, Area3, Area4, Area5, Area6, Area7, Area8, Area9, Area10,
    Area11, Area12, Area13, Area14, Area15, Area16, Area17, Area18, Area19,
    Pool = 20,  // Pool, Vat and Freezer are the special rooms: whoever lies there unconscious for long dies.
    Vault1 = 30, Vault2, Vault3, Vault4,
    Vat = 45,
    Freezer = 56,
    FoundryFloor = 63,  // These three are cleared by the finale.
    CastingBay = 64,
    CruciblePit = 65,
    Conveyor = 96);

using RoomList = std::vector<RoomId>;

/// The rooms of the same names, which walkers enter and leave only through an item's waypoint.
NAMED_ENUM(SealedRoom, Vault1, Vault2, Vault3, Vault4);

/// What LevelMap::RunRoomCommand does with its rooms.
NAMED_ENUM(RoomCommandKind,
    Vacate = 0,
    BlockAndVacate = 1,
    HideAndVacate = 2,
    VacateAndExclude = 3,
    Evacuate = 4,  // the same as Vacate
    FetchOneEach = 5,
    GatherAll = 6,
    GatherAllAndCloseOthers = 7,
    Unblock = 8,
    UnblockAndShow = 9);
