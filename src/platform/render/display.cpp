/*
 * Stores what the game asks of its window and answers frame rates, falling back to the engine's
 * step rate while none is measured.
 */
#include "platform/render/display.h"

#include "platform/core/service.h"
#include "platform/core/time.h"

Display& Display::GetInstance() {
    return Service<Display>();
}

float Display::FrameRate() const {
    return static_cast<float>(drawRate > 0 ? drawRate : Time::kFramesPerSecond);
}

float Display::LatestFrameRate() const {
    return drawInterval > 0 ? 1 / drawInterval : FrameRate();
}

void Display::SetResolution(Resolution size, bool wholeScreen) {
    // A size without area keeps the old one, but the request still counts.
    if (size.width > 0 && size.height > 0) windowSize = size;
    fullScreen = wholeScreen;
    ++sizeRequests;
}
