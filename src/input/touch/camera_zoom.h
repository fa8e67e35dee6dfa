#pragma once

/// The touch edition's zoom, from the whole level (1) to a close view that follows the player (3).
class CameraZoom {
public:
    /// A relative value is taken off the present zoom, so a positive one zooms out.
    enum class Change { Absolute, Relative };

    static void Init();
    static void SetZoom(Change change, int steps, float value);
    /// Back to the whole level.
    static void Reset();
};
