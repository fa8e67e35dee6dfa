#pragma once

#include "platform/core/named_enum.h"

/// How a run ended; None while it goes on, and outside levels.
NAMED_ENUM(EndState, None = 1, Won = 2, Killed = 3, TakenAway = 4);
