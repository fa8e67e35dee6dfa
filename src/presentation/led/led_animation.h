#pragma once

#include <string>

#include "presentation/led/led_bitmap.h"

/// One item of the LED display's playlist: its frames, and the ticks that each stays lit.
class LedAnimation {
public:
    LedAnimation(LedFrames frames, int interval) : frames(std::move(frames)), interval(interval) {}
    /// Scrolls the bitmap through from right to left.
    LedAnimation(LedBitmap bitmap, int interval);
    /// Scrolls the text. A character that the font lacks shows as an underscore.
    LedAnimation(const std::string& text, int interval);

    int FrameCount() const { return static_cast<int>(frames.size()); }
    const LedBitmap& GetFrame(int index) const { return frames.at(index); }
    void SetFrame(int index, LedBitmap frame) { frames.at(index) = std::move(frame); }
    /// Only the frames and the interval are carried over.
    LedAnimation Recolored(int colourSet) const;

    LedFrames BuildMarqueeFrames() const;
    LedBitmap TextToBitmap() const;
    static LedBitmap JoinBitmaps(LedBitmap left, const LedBitmap& right);

    LedFrames frames;
    int interval;
    std::string name;
    bool isMarquee = false;
    LedBitmap bitmap;
    bool isText = false;
    std::string text;
};
