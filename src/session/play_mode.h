#pragma once

#include "platform/core/named_enum.h"

/// Who the player is for one run. Inspector is always available; achievements unlock the others.
/// The names are stored: they key the unlock flags and name the badges.
NAMED_ENUM(PlayMode, Inspector = 0, Auditor = 1, Phantom = 2, Trainee = 3, Wrecker = 4);
