#pragma once

#include <string>

#include "platform/core/ref.h"
#include "presentation/led/led_bitmap.h"

class GameObject;

/// Paints cell values onto the sprites that make up the LED display. A value without a colour, or a cell that is not
/// there, is passed over.
class LedPalette {
public:
    /// A colour set turns the colour groups that many places on.
    static constexpr int kColourSets = 4;

    /// The cells are the root's children `Row0Cell0` to `Row6Cell6`. The first that is missing is logged and ends the
    /// binding, leaving the cells before it bound and none cleared.
    static bool BindCells(const Ref<GameObject>& root);

    static void SetCell(int row, int column, int value);
    static void Fill(int value) { ShowFrame(LedBitmap::Filled(value)); }
    static void Clear() { Fill(LedBitmap::kUnlit); }
    static void Blank() { Fill(LedBitmap::kSwitchedOff); }
    static void ShowFrame(const LedBitmap& frame);

    static LedBitmap Recolor(LedBitmap frame, int colourSet);
    static std::string DescribeGrid();

private:
    Ref<GameObject> root;
    std::array<std::array<Ref<GameObject>, LedBitmap::kSize>, LedBitmap::kSize> cells;
};
