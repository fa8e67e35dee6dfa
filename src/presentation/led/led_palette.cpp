/*
 * Holds the colours of the LED display and the cells that they are painted on. BindCells looks the
 * cells up once and keeps them in the LedPalette service, and ShowFrame then paints a frame
 * through SetCell, which translates each value with the kShades table. Recolor works on frames
 * alone and touches no cell, so it can run before anything is bound.
 */
#include "presentation/led/led_palette.h"

#include <fmt/core.h>

#include "foundation/widget_util.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/scene/game_object.h"

namespace {

constexpr int kGroupStep = 10;
// The highest value that a recoloured cell may have, 43.
constexpr int kLastShade = LedBitmap::kCyan + 3;

// One row of the table from a cell's value to its colour. In each lit group the units 1, 2 and 3
// go with an alpha of 64, 128 and 192.
struct Shade {
    int value;
    Color color;
};

// clang-format off
constexpr Shade kShades[] = {
    {0,  Color::FromBytes(41, 74, 107)},
    {10, Color::FromBytes(238, 244, 248)},
    {11, Color::FromBytes(255, 255, 255, 64)},
    {12, Color::FromBytes(255, 255, 255, 128)},
    {13, Color::FromBytes(255, 255, 255, 192)},
    {20, Color::FromBytes(218, 137, 248)},
    {21, Color::FromBytes(201, 128, 216, 64)},
    {22, Color::FromBytes(201, 128, 216, 128)},
    {23, Color::FromBytes(201, 128, 216, 192)},
    {30, Color::FromBytes(104, 249, 205)},
    {31, Color::FromBytes(88, 250, 198, 64)},
    {32, Color::FromBytes(88, 250, 198, 128)},
    {33, Color::FromBytes(88, 250, 198, 192)},
    {40, Color::FromBytes(8, 217, 242)},
    {41, Color::FromBytes(30, 167, 244, 64)},
    {42, Color::FromBytes(30, 167, 244, 128)},
    {43, Color::FromBytes(30, 167, 244, 192)},
    {50, Color::FromBytes(15, 15, 30)},
};
// clang-format on

int Recolored(int value, int colourSet) {
    // Unlit cells keep their value, or the dark background would take on a colour. For the others
    // the steps below are multiples of ten, so the group changes and the shade stays: 21 in colour
    // set 2 becomes 41, while 40 in set 1 reaches 50, past the last shade, and is wrapped back.
    if (value == LedBitmap::kUnlit) return value;
    value += kGroupStep * colourSet;
    while (value > kLastShade) value -= kGroupStep * LedPalette::kColourSets;
    while (value < LedBitmap::kWhite) value += kGroupStep;
    return value;
}

}  // namespace

bool LedPalette::BindCells(const Ref<GameObject>& root) {
    // The root must not be null, since its children are looked up directly. LedDisplay checks that
    // before it calls.
    Service<LedPalette>().root = root;
    for (int row = 0; row < LedBitmap::kSize; ++row) {
        for (int column = 0; column < LedBitmap::kSize; ++column) {
            const std::string name = fmt::format("Row{}Cell{}", row, column);
            // A reference into the service, so the lookup is stored at once. If a cell is missing,
            // those found before it stay bound.
            Ref<GameObject>& cell = Service<LedPalette>().cells[row][column];
            cell = root->FindChild(name);
            if (!cell) {
                Log::Error("The LED display {} has no cell {}", root->Name(), name);
                return false;
            }
        }
    }
    Clear();
    return true;
}

void LedPalette::SetCell(int row, int column, int value) {
    const Shade* shade = std::ranges::find(kShades, value, &Shade::value);
    const Ref<GameObject>& cell = Service<LedPalette>().cells.at(row).at(column);
    // A value that the table lacks leaves the cell in the colour it had.
    if (cell && shade != std::end(kShades))
        WidgetUtil::SetChildSpritesColor(cell, shade->color, WidgetUtil::Reach::Self);
}

void LedPalette::ShowFrame(const LedBitmap& frame) {
    for (int row = 0; row < LedBitmap::kSize; ++row) {
        // The frame needs at least seven columns, or At throws; columns beyond the seventh are not
        // shown.
        for (int column = 0; column < LedBitmap::kSize; ++column) SetCell(row, column, frame.At(row, column));
    }
}

LedBitmap LedPalette::Recolor(LedBitmap frame, int colourSet) {
    // The frame came in by value, so the caller's own is unchanged.
    for (LedBitmap::Column& column : frame.columns) {
        for (int& value : column) value = Recolored(value, colourSet);
    }
    return frame;
}

std::string LedPalette::DescribeGrid() {
    std::string text = "LED cells:\n";
    for (const auto& row : Service<LedPalette>().cells) {
        // A dash stands for a cell that is not bound.
        for (const Ref<GameObject>& cell : row) text += (cell ? cell->Name() : "-") + " ";
        text += "\n";
    }
    return text;
}
