#pragma once

/// Plays the cutscene that stands before a level.
class LevelIntro {
public:
    static void End();
    static bool Ended();

    /// Clears the wait flag, and sets it again after that many of the intro's ticks.
    static void ClearWaitFlag(int ticks);
    static bool WaitFlag();
};
