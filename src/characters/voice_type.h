#pragma once

#include "platform/core/named_enum.h"

/// The family of bleeps a character speaks in, chosen from its body's name.
NAMED_ENUM(VoiceType, None = 0, Low = 1, High = 2, Silent = 3);
