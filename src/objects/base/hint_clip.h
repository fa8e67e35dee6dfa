#pragma once

#include "platform/core/named_enum.h"

/// What the little icon over a usable object says. The names are the icon's clips.
NAMED_ENUM(HintClip, Usable = 0, PutBodyHere = 1, Passage = 2, Working = 3, Armed = 4);
