#pragma once

enum class Edition { Desktop, Touch };

/// How the program was started. The game reads it as `Service<LaunchOptions>()`.
struct LaunchOptions {
    Edition edition = Edition::Desktop;
    /// Hotkeys, overlays, traces and the debug panel.
    bool developer = false;
    /// Multiplies the counts of the crowd's spawners; only benchmarks change it.
    float crowdFactor = 1;
};
