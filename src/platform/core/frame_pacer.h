#pragma once

/// Turns real time into whole frames of 1/60 s.
class FramePacer {
public:
    /// Time beyond this many frames is dropped: after a stall the game slows down instead of leaping ahead.
    static constexpr int kMostFramesAtOnce = 4;

    /// How many frames to step now that more real time has passed.
    int FramesDue(double elapsedSeconds);
    double SecondsUntilNextFrame() const;

private:
    double framesOwed = 0;
};
