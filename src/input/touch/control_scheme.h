#pragma once

#include "platform/core/named_enum.h"

/// How the touch edition is steered. The name of a value is its stored form.
NAMED_ENUM(ControlScheme, Gamepad = -1, TapToMove = 0, VirtualStick = 1);
