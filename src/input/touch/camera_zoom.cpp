#include "input/touch/camera_zoom.h"

void CameraZoom::Init() {}  // TODO

void CameraZoom::SetZoom(Change /*change*/, int /*steps*/, float /*value*/) {}  // TODO

void CameraZoom::Reset() {}  // TODO
