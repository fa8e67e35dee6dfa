#include "input/touch/target_markers.h"

void TargetMarkers::Init() {}  // TODO

void TargetMarkers::SetTarget(const CharacterPtr& /*character*/) {}  // TODO
