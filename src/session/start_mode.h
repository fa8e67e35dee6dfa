#pragma once

#include "platform/core/named_enum.h"

/// What the menu scene shows first. Whoever leaves a scene sets it, and the intro scene passes it on.
NAMED_ENUM(StartMode, None = 0, MainMenu = 1, LoadLevel = 2, Title = 3, LevelSelect = 4, Extras = 6);
