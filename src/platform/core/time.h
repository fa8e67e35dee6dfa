#pragma once

#include <cstdint>

/// The simulation's clock. A frame is always 1/60 s; the time scale stretches seconds and leaves frames alone.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0F / kFramesPerSecond;
    /// The scaled time between two FixedUpdate messages.
    static constexpr float kFixedStep = 0.02F;

    static int FrameCount();
    /// This frame's length in scaled seconds.
    static float DeltaTime();
    /// Scaled seconds since the engine started.
    static float Now();

    static float TimeScale();
    /// Takes effect with the next frame.
    static void SetTimeScale(float scale);

    /// Milliseconds since 1970 by the engine's injected clock.
    static std::int64_t WallClockMs();
};

/// What Time reads and the engine advances.
struct FrameClock {
    int frame = 0;
    float scale = 1;
    float delta = Time::kFrameSeconds;
    double now = 0;
    double nextFixedStep = 0;
};
