#pragma once

#include "platform/core/named_enum.h"

/// Which of its speeds a character moves at.
NAMED_ENUM(MovementType, Stand = 1, Walk = 2, Run = 3, Fast = 4, Slow = 5);
