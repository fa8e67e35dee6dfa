#pragma once

/// Walks the player to a tapped point.
class TapToMove {
public:
    /// Puts the destination marker back on the player, when something else takes over from a walk.
    static void Recenter();
    /// The walkable cells have changed.
    static void RequestRebuild();
};
