#pragma once

/// Turns touches on the level into the player's actions, for the two touch schemes.
class TouchControls {
public:
    /// Whether a touch that may still become a tap is in progress.
    static bool IsBusy();
    static void SetBusy(bool busy);

    /// Tap-to-move.
    void ProcessSchemeA();
    /// The virtual stick, and the pad.
    void ProcessSchemeB();
};
