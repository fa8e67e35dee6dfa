#pragma once

#include "platform/core/named_enum.h"

/// The script a text is written in. Whatever it is, each glyph comes from the first installed typeface that has it, and
/// all share one grid: a glyph is half as wide as the text's size, or twice that in East Asian scripts. Layout
/// therefore needs no font file.
NAMED_ENUM(Font, Default, Cyrillic, Korean);
