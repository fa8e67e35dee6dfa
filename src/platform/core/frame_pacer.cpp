#include "platform/core/frame_pacer.h"

#include <algorithm>

#include "platform/core/time.h"

namespace {

/// A frame may run this much early. Without that slack, the wobble of a 60 Hz display's timing would give runs of
/// no frame and two frames.
constexpr double kSlack = 0.5;

}  // namespace

int FramePacer::FramesDue(double elapsedSeconds) {
    framesOwed = std::min<double>(framesOwed + elapsedSeconds * Time::kFramesPerSecond, kMostFramesAtOnce);
    const int frames = framesOwed < 1 - kSlack ? 0 : std::max(1, static_cast<int>(framesOwed));
    framesOwed -= frames;
    return frames;
}

double FramePacer::SecondsUntilNextFrame() const {
    return std::max(0.0, 1 - framesOwed) / Time::kFramesPerSecond;
}
