#pragma once

#include <vector>

struct Resolution {
    int width = 0, height = 0;

    bool operator==(const Resolution&) const = default;
};

/// What the game wants of its window, and what it may know about it. The window, when there is one, follows this
/// between frames. Positions never depend on it: the game always sees 640x360.
class Display {
public:
    static constexpr Resolution kDefaultSize{1280, 720};

    static Display& GetInstance();

    /// The window's size when it is not full screen.
    Resolution WindowSize() const { return windowSize; }
    bool IsFullScreen() const { return fullScreen; }
    /// A window larger than the desktop is made to fit. Full screen uses the desktop's own resolution.
    void SetResolution(Resolution size, bool wholeScreen);
    void SetFullScreen(bool wholeScreen) { fullScreen = wholeScreen; }
    /// Counts the calls of SetResolution, so that asking for the same size again undoes a resize by hand.
    int SizeRequests() const { return sizeRequests; }

    bool cursorVisible = true;
    /// Holds off the screen saver.
    bool keepAwake = false;
    /// Presents each picture at the monitor's refresh; frames are paced to 1/60 s either way.
    bool verticalSync = true;

    // Filled in by the window.
    bool hasWindow = false;
    Resolution desktop = kDefaultSize;
    /// Smallest first, and never empty.
    std::vector<Resolution> resolutions{kDefaultSize};
    /// Pictures drawn in the last second.
    int drawRate = 0;
    /// Seconds between the last two pictures; 0 until there have been two.
    float drawInterval = 0;
    /// The same once it is known; without a window, the rate at which the engine is stepped.
    float FrameRate() const;
    /// The rate that the time between the last two pictures gives, so that a single slow picture shows; FrameRate
    /// until that is known.
    float LatestFrameRate() const;

private:
    Resolution windowSize = kDefaultSize;
    bool fullScreen = false;
    int sizeRequests = 0;
};
