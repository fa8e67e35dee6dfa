#pragma once

#include "platform/core/named_enum.h"

/// A variant's library is named after the default library with the variant's name appended.
NAMED_ENUM(SkinVariant, Default = 0, Disguise = 5);
