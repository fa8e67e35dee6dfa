#pragma once

#include "bake/bakery.h"

/// Renders music/`name`.abc to music/`name`.ogg: a gapless loop of whole bars, as loud as every other track.
/// Any complaint of abc2midi's fails the tune, since a bar of the wrong length pulls the voices apart.
void BakeMusicFile(const std::filesystem::path& content, BakeJob& job);
