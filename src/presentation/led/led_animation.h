#pragma once

#include <string>

#include "presentation/led/led_bitmap.h"

/// One item of the LED display's playlist: its frames, and the ticks that each stays lit.
class LedAnimation {
public:
    LedAnimation(LedFrames frames, int interval) : Frames(std::move(frames)), Interval(interval) {}
    /// Scrolls the bitmap through from right to left.
    LedAnimation(LedBitmap bitmap, int interval);
    /// Scrolls the text. A character that the font lacks shows as an underscore.
    LedAnimation(const std::string& text, int interval);

    int FrameCount() const { return static_cast<int>(Frames.size()); }
    const LedBitmap& GetFrame(int index) const { return Frames.at(index); }
    void SetFrame(int index, LedBitmap frame) { Frames.at(index) = std::move(frame); }
    /// Only the frames and the interval are carried over.
    LedAnimation Recolored(int colourSet) const;

    LedFrames BuildMarqueeFrames() const;
    LedBitmap TextToBitmap() const;
    static LedBitmap JoinBitmaps(LedBitmap left, const LedBitmap& right);

    LedFrames Frames;
    int Interval;
    std::string Name;
    bool IsMarquee = false;
    LedBitmap Bitmap;
    bool IsText = false;
    std::string Text;
};
