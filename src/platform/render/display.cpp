#include "platform/render/display.h"

#include "platform/core/service.h"

Display& Display::GetInstance() {
    return Service<Display>();
}

void Display::SetResolution(Resolution size, bool wholeScreen) {
    if (size.width > 0 && size.height > 0) windowSize = size;
    fullScreen = wholeScreen;
    ++sizeRequests;
}
