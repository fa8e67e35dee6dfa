#pragma once

/// Moves and zooms the main camera between an intro's camera points.
class IntroCamera {
public:
    static void ResetView() {}  // TODO
};
