#pragma once

#include "platform/core/named_enum.h"

/// Which typeface is asked first. Each falls back to one that has the glyph, and all share one grid: a glyph is half
/// as wide as the text's size, or twice that in East Asian scripts. Layout therefore needs no font file.
NAMED_ENUM(Font, Default, Cyrillic, Korean);
