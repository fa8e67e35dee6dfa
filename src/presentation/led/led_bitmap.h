#pragma once

#include <array>
#include <vector>

/// A picture for the LED display: seven rows, of any width. A cell's tens are its colour group (1 white, 2 violet,
/// 3 mint, 4 cyan) and its units a shade (0 is full); see LedPalette.
class LedBitmap {
public:
    /// The display's rows, and its columns too.
    static constexpr int kSize = 7;
    static constexpr int kUnlit = 0;
    static constexpr int kWhite = 10;
    static constexpr int kViolet = 20;
    static constexpr int kMint = 30;
    static constexpr int kCyan = 40;
    static constexpr int kSwitchedOff = 50;

    using Column = std::array<int, kSize>;

    /// A frame with every cell alike.
    static LedBitmap Filled(int value) {
        Column column;
        column.fill(value);
        return {std::vector(kSize, column)};
    }

    int Width() const { return static_cast<int>(columns.size()); }
    /// Counted from the top left.
    int At(int row, int column) const { return columns.at(column).at(row); }
    bool operator==(const LedBitmap&) const = default;

    std::vector<Column> columns;
};

using LedFrames = std::vector<LedBitmap>;
