#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/sdl/offscreen_renderer.h"

/// Counts the flashes in a run of drawn frames, as the guidelines for players with photosensitive epilepsy count
/// them, and finds the seconds that hold more than three of either kind:
/// - a general flash is a pair of opposite changes of relative luminance by 0.1 or more, the darker side of each
///   below 0.8;
/// - a red flash is a pair of opposite changes to or from a saturated red: red is R / (R + G + B) of 0.8 or more,
///   and the change in (R - G - B) * 320 is more than 20;
/// and either counts once a quarter of the screen or more has flashed that often within the second. Colours are
/// taken linear, from the frames' sRGB, and measured as the mean of each small square of the screen. Feed it every
/// frame, 60 to the second.
class FlashCheck {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kMostPerSecond = 3;

    enum class Kind { General, Red };

    struct Second {
        int flashes = 0;
        /// The first frame of that second, counted from the first frame added.
        int from = 0;
    };

    /// `what` names the case in each fault's line.
    explicit FlashCheck(std::string what);

    void Add(const Image& frame);
    int Frames() const { return frames; }

    /// The second that held the most flashes of that kind so far, the earliest of equals.
    Second Worst(Kind kind) const { return tracks[static_cast<int>(kind)].worst; }
    /// One line for each kind of flash of which some second held too many, naming the case, the second and the count.
    std::vector<std::string> Faults() const;

private:
    /// Enough turns for more flashes in a second than any case needs told apart.
    static constexpr int kTurnsKept = 32;

    /// How one measure changes in one cell of the screen: the extremes since its last turn, where that turn
    /// began, which way it went and whether it has counted yet, and the frames of the turns of the latest second
    /// that counted, oldest first.
    struct Cell {
        float low = 0, high = 0, origin = 0;
        std::int8_t direction = 0;
        bool counted = false;
        std::uint8_t oldest = 0, count = 0;
        std::array<std::int32_t, kTurnsKept> turns{};
    };
    struct Track {
        std::vector<Cell> cells;
        Second worst;
    };

    void Follow(Kind kind, Cell& cell, float value) const;
    void Tally(Track& track) const;

    std::string what;
    int frames = 0;
    Resolution size;
    /// The side of a cell, and how many cells there are in a row.
    int side = 1, across = 1;
    /// The pixels of each cell: those of the last row and column may be cut short.
    std::vector<std::size_t> weights;
    std::array<Track, 2> tracks;
};

/// Draws the running game off screen at the end of every frame while it lives, however the frames are stepped,
/// and measures each with a flash check.
class FlashWatch final : public Tracked {
public:
    explicit FlashWatch(std::string what, Resolution size = Display::kDefaultSize);

    FlashCheck check;

private:
    void Measure();

    OffscreenRenderer renderer;
};
