#include "input/touch/tap_to_move.h"

void TapToMove::Recenter() {}  // TODO

void TapToMove::RequestRebuild() {}  // TODO
