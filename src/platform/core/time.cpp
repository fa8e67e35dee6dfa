/*
 * Reads and sets the one FrameClock service, and takes wall time from the config's clock or,
 * without one, from seed and frame count.
 */
#include "platform/core/time.h"

#include "platform/core/engine.h"

int Time::FrameCount() {
    return Service<FrameClock>().frame;
}
float Time::DeltaTime() {
    return Service<FrameClock>().delta;
}
float Time::Now() {
    return static_cast<float>(Service<FrameClock>().now);
}
float Time::TimeScale() {
    return Service<FrameClock>().scale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0.
    Service<FrameClock>().scale = std::max(scale, 0.0F);
}

std::int64_t Time::WallClockMs() {
    constexpr std::int64_t kMsPerSecond = 1000;
    const EngineConfig& config = Engine::Current().Config();
    if (config.wallClockMs) return config.wallClockMs();
    constexpr std::int64_t kSimulatedEpochMs = 1'700'000'000'000;
    constexpr std::int64_t kMsPerSeed = 61'001;
    // Multiplying before dividing keeps fractions: frame 90 adds 90 * 1000 / 60 = 1500 ms.
    return kSimulatedEpochMs + config.seed * kMsPerSeed + FrameCount() * kMsPerSecond / kFramesPerSecond;
}
