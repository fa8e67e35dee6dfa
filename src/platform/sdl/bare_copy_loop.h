#pragma once

#include "platform/render/display.h"

class DrawList;

/// The yardstick for drawing: the mean milliseconds that SDL alone needs, off screen, to copy the list's pictures and
/// fill its rectangles. Text is left out.
double TimeBareCopyLoop(const DrawList& list, Resolution size, int frames);
