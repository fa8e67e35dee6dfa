#pragma once

#include <map>

#include "presentation/led/led_animation.h"

/// The LED display's letters and pictograms.
class LedFont {
public:
    /// Capitals, digits, `_ / \ # !` and the space. A glyph has no spacing of its own.
    static std::map<char32_t, const LedBitmap*> CreateGlyphMap();
    static std::vector<LedAnimation> BuildPlaylist();

    static LedFrames PulseFrames();
    static LedBitmap Chevron();
    static LedFrames IrisFrames();
    static LedFrames CheckerFrames();
    static LedFrames SquaresFrames();
    static LedFrames SweepFrames();
    static LedFrames BurstFrames();
    static LedFrames SparkleFrames();
};
