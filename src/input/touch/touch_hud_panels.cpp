#include "input/touch/touch_hud_panels.h"

void TouchHudPanels::Init() {}  // TODO

void TouchHudPanels::ShowObjectPanel() {}  // TODO

void TouchHudPanels::HideObjectPanel() {}  // TODO
