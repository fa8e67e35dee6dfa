/*
 * Numbers the screens from 1 to 14 for ScreenManager's map and history; 0 names none of them.
 */
#pragma once

#include "platform/core/named_enum.h"

NAMED_ENUM(ScreenType,
    MainMenu = 1,
    LevelLoad = 2,
    Pause = 3,
    LevelSelect = 4,
    Backdrop = 5,
    LevelResult = 6,
    WorkshopBrowser = 7,
    Workshop = 8,
    WorkshopStatus = 9,
    Title = 10,
    WorkshopItem = 11,
    WorkshopLevelEnd = 12,
    StartupScheme = 13,
    CloudProfile = 14);
