/*
 * Draws the LED display's glyphs and pictures from strings of marks and assembles the playlist
 * from them. Draw is the common path: it turns rows of marks into a column-wise bitmap, with
 * ValueOf giving the cell value of each mark. Glyphs are drawn once and then handed out by
 * pointer, while the pictures are drawn anew for each playlist. Pulse and Sweep are computed
 * instead of written out. The colours here are only starting points, since LedPalette can shift
 * them to another group when an item is played.
 */
#include "presentation/led/led_font.h"

#include <string_view>

namespace {

constexpr int kSlowTicks = 20;
constexpr int kQuickTicks = 6;
// The corner farthest from the start lies 6 + 6 = 12 diagonals away, and the band's last mark
// follows 3 frames behind its first, so the last frame needed is 15.
constexpr int kSweepFrames = 16;

// Each entry has seven rows of equal width, split by slashes. Widths differ between glyphs, and
// Draw takes a glyph's width from its first row, so a row of another length would shift all the
// rows after it.
constexpr std::pair<char, std::string_view> kGlyphs[] = {
    {'A', ".###./#...#/#...#/#####/#...#/#...#/#...#"},
    {'B', "####./#...#/#...#/####./#...#/#...#/####."},
    {'C', ".###./#...#/#..../#..../#..../#...#/.###."},
    {'D', "####./#...#/#...#/#...#/#...#/#...#/####."},
    {'E', "#####/#..../#..../####./#..../#..../#####"},
    {'F', "#####/#..../#..../####./#..../#..../#...."},
    {'G', ".####/#...#/#..../#..##/#...#/#...#/.###."},
    {'H', "#...#/#...#/#...#/#####/#...#/#...#/#...#"},
    {'I', "###/.#./.#./.#./.#./.#./###"},
    {'J', "..###/...#./...#./...#./#..#./#..#./.##.."},
    {'K', "#...#/#..#./#.#../#####/#...#/#...#/#...#"},
    {'L', "#.../#.../#.../#.../#.../#..#/####"},
    {'M', "##.../#.#.#/#.#.#/#.#.#/#..#./#..#./#..#."},
    {'N', "#...#/##..#/#.#.#/#.#.#/#.#.#/#..##/#...#"},
    {'O', ".###./#...#/#...#/#...#/#...#/#...#/.###."},
    {'P', "####./#...#/#...#/#...#/####./#..../#...."},
    {'Q', ".##../#..#./#..#./#..#./#.##./#..##/.##.."},
    {'R', "####./#...#/#...#/#...#/####./#.#../#..##"},
    {'S', ".###./#...#/#..../.###./....#/#...#/.###."},
    {'T', "#####/..#../..#../..#../..#../..#../..#.."},
    {'U', "#...#/#...#/#...#/#...#/#...#/#...#/.###."},
    {'V', "#...#/#...#/#...#/.#.#./.#.#./.#.#./..#.."},
    {'W', "#...#/#...#/#...#/#.#.#/#.#.#/.#.#./.#.#."},
    {'X', "#...#/#...#/.#.#./..#../.#.#./#...#/#...#"},
    {'Y', "#...#/#...#/#...#/.#.#./..#../..#../..#.."},
    {'Z', "#####/....#/...#./..#../.#.../#..../#####"},
    {'1', ".#./##./.#./.#./.#./.#./###"},
    {'2', ".##./#..#/...#/..#./.#../#.../####"},
    {'3', ".##./#..#/...#/.##./...#/#..#/.##."},
    {'4', "#..#/#..#/#..#/#..#/.###/...#/...#"},
    {'5', "####/#.../#.../###./...#/...#/###."},
    {'6', ".##./#..#/#.../###./#..#/#..#/.##."},
    {'7', "####/#..#/...#/..#./.#../#.../#..."},
    {'8', ".##./#..#/#..#/.##./#..#/#..#/.##."},
    {'9', ".##./#..#/#..#/.##./..#./.#../#..."},
    {'0', ".##./#.##/#..#/#..#/#..#/##.#/.##."},
    {'_', "..../..../..../..../..../..../####"},
    {'/', "...#/..#./..#./.#../.#../.#../#..."},
    {'\\', "#.../.#../.#../..#./..#./..#./...#"},
    {'#', ".#.#/####/.#.#/.#.#/.#.#/####/.#.#"},
    {'!', "#.../#.../#.../#.../..../..../#..."},
    {' ', "././././././."},
};

// Glyphs use # and pictures use P for the same white. The digits are the weaker shades of mint:
// '2' gives 30 + 2 = 32. A mark that is not listed, the dot included, leaves the cell unlit.
int ValueOf(char mark) {
    switch (mark) {
        case '#':
        case 'P': return LedBitmap::kWhite;
        case 'V': return LedBitmap::kViolet;
        case 'G': return LedBitmap::kMint;
        case '1':
        case '2':
        case '3': return LedBitmap::kMint + (mark - '0');
        case 'B': return LedBitmap::kCyan;
        default: return LedBitmap::kUnlit;
    }
}

/// From rows of marks with a slash between them.
LedBitmap Draw(std::string_view rows) {
    // The first slash gives the width, so even a picture of a single colour must have its rows
    // separated.
    const std::size_t width = rows.find('/');
    LedBitmap bitmap{std::vector<LedBitmap::Column>(width)};
    for (std::size_t column = 0; column < width; ++column) {
        // Each row takes up width + 1 characters because of its slash. In a glyph 3 wide, row 2
        // and column 1 are at 2 * 4 + 1 = 9. A picture that is too short makes at() throw.
        for (int row = 0; row < LedBitmap::kSize; ++row)
            bitmap.columns[column][row] = ValueOf(rows.at(row * (width + 1) + column));
    }
    return bitmap;
}

// The order of the strings is the order in which the frames are shown.
LedFrames DrawFrames(std::initializer_list<std::string_view> pictures) {
    LedFrames frames;
    for (const std::string_view rows : pictures) frames.push_back(Draw(rows));
    return frames;
}

// Replaces the name that the text constructor takes from the text itself.
LedAnimation Named(std::string name, LedAnimation item) {
    item.name = std::move(name);
    return item;
}

}  // namespace

std::map<char32_t, const LedBitmap*> LedFont::CreateGlyphMap() {
    // Drawn on the first call and kept until the program ends. The pointers handed out below lead
    // into this map, so it must stay static and unchanged.
    static const std::map<char32_t, LedBitmap> kDrawn = [] {
        std::map<char32_t, LedBitmap> drawn;
        for (const auto& [character, rows] : kGlyphs) drawn[character] = Draw(rows);
        return drawn;
    }();
    std::map<char32_t, const LedBitmap*> glyphs;
    // The reference matters: with a copy of each pair, the pointers would be left dangling after
    // the loop.
    for (const auto& [character, glyph] : kDrawn) glyphs[character] = &glyph;
    return glyphs;
}

std::vector<LedAnimation> LedFont::BuildPlaylist() {
    // The type of the first argument decides how an item plays. Lists of frames are shown as they
    // are, while Chevron returns a single bitmap and so becomes a marquee of 7 + 6 = 13 frames, as
    // the texts become marquees too. The item without Named goes by its text.
    return {
        Named("Iris", {IrisFrames(), kSlowTicks}),
        Named("Checker", {CheckerFrames(), kSlowTicks}),
        Named("Squares", {SquaresFrames(), kSlowTicks}),
        Named("Sweep", {SweepFrames(), kSlowTicks}),
        Named("Burst", {BurstFrames(), kSlowTicks}),
        Named("Sparkle", {SparkleFrames(), kSlowTicks}),
        Named("Pulse", {PulseFrames(), kQuickTicks}),
        Named("Chevron", {Chevron(), kQuickTicks}),
        LedAnimation("HEAD OFFICE", kQuickTicks),
        Named("Warning", LedAnimation("A HOBBY IS A FAULT!", kQuickTicks)),
        Named("Praise", LedAnimation("WELL DONE BATCH #9", kQuickTicks)),
    };
}

LedFrames LedFont::PulseFrames() {
    LedFrames frames;
    // Shade 0 is the full colour, so it stands at the peak, after 1, 2 and 3 have led up to it.
    // The way down skips 3 and is quicker.
    for (const int shade : {1, 2, 3, 0, 2, 1}) frames.push_back(LedBitmap::Filled(LedBitmap::kViolet + shade));
    return frames;
}

LedBitmap LedFont::Chevron() {
    // The tip points left, the way the marquee moves. The full mint leads, and shades 3, 2 and 1
    // fade out behind it.
    return Draw("...G321/..G321./.G321../G321.../.G321../..G321./...G321");
}

LedFrames LedFont::SweepFrames() {
    // The band from its leading edge back.
    constexpr std::string_view kBand = "VV.P";
    // All cells start unlit, and the loops below write only the frames in which the band crosses a
    // cell.
    LedFrames frames(kSweepFrames, LedBitmap::Filled(LedBitmap::kUnlit));
    for (int row = 0; row < LedBitmap::kSize; ++row) {
        for (int column = 0; column < LedBitmap::kSize; ++column) {
            // A cell's diagonal, row + column, is the frame in which the band reaches it, and age
            // counts the frames since then. The cell at row 2, column 3 is violet in frames 5 and
            // 6, dark in 7 and white in 8. The band thus runs from the top left to the bottom
            // right. A longer band needs a larger kSweepFrames, or at() throws.
            for (std::size_t age = 0; age < kBand.size(); ++age)
                frames.at(row + column + age).columns[column][row] = ValueOf(kBand[age]);
        }
    }
    return frames;
}

// clang-format off
LedFrames LedFont::IrisFrames() {
    // Violet closes in from the corners on a full cyan display until only the centre is lit, and
    // then that shrinks to one cell.
    return DrawFrames({
        "BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB",
        "VBBBBBV/BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB/VBBBBBV",
        ".VVVVV./VVBBBVV/VBBBBBV/VBBBBBV/VBBBBBV/VVBBBVV/.VVVVV.",
        "......./..VVV../.VVBVV./.VBBBV./.VVBVV./..VVV../.......",
        "......./......./...V.../..VVV../...V.../......./.......",
        "......./......./......./...V.../......./......./.......",
    });
}

LedFrames LedFont::CheckerFrames() {
    // From the second picture on, only one half of the board changes at a time: white turns mint,
    // then violet turns cyan, then mint goes dark.
    return DrawFrames({
        "P.P.P.P/.P.P.P./P.P.P.P/.P.P.P./P.P.P.P/.P.P.P./P.P.P.P",
        "VPVPVPV/PVPVPVP/VPVPVPV/PVPVPVP/VPVPVPV/PVPVPVP/VPVPVPV",
        "VGVGVGV/GVGVGVG/VGVGVGV/GVGVGVG/VGVGVGV/GVGVGVG/VGVGVGV",
        "BGBGBGB/GBGBGBG/BGBGBGB/GBGBGBG/BGBGBGB/GBGBGBG/BGBGBGB",
        "B.B.B.B/.B.B.B./B.B.B.B/.B.B.B./B.B.B.B/.B.B.B./B.B.B.B",
    });
}

LedFrames LedFont::SquaresFrames() {
    // The outline shrinks from 7 cells to 5, 3 and 1, and grows back through the same sizes. The
    // single cell in the middle is already mint, so the colour changes at the turning point.
    return DrawFrames({
        "PPPPPPP/P.....P/P.....P/P.....P/P.....P/P.....P/PPPPPPP",
        "......./.PPPPP./.P...P./.P...P./.P...P./.PPPPP./.......",
        "......./......./..PPP../..P.P../..PPP../......./.......",
        "......./......./......./...G.../......./......./.......",
        "......./......./..GGG../..G.G../..GGG../......./.......",
        "......./.GGGGG./.G...G./.G...G./.G...G./.GGGGG./.......",
        "GGGGGGG/G.....G/G.....G/G.....G/G.....G/G.....G/GGGGGGG",
    });
}

LedFrames LedFont::BurstFrames() {
    // The longest of the drawn items, with 31 frames of 20 ticks, or 620 in all. A block grows
    // from the centre and hollows out, violet and cyan fill the display, and white sparks run to
    // the corners. A violet cross then makes a quarter turn clockwise, which ends on the picture
    // it began with, before everything crumbles.
    return DrawFrames({
        "......./......./......./...P.../......./......./.......",
        "......./......./..GGG../..GPG../..GGG../......./.......",
        "......./.GGGGG./.GPPPG./.GPPPG./.GPPPG./.GGGGG./.......",
        "GGGGGGG/GPPPPPG/GPPPPPG/GPPPPPG/GPPPPPG/GPPPPPG/GGGGGGG",
        "PPPPPPP/PPPPPPP/PPPPPPP/PPP.PPP/PPPPPPP/PPPPPPP/PPPPPPP",
        "PPPPPPP/PPPPPPP/PP...PP/PP...PP/PP...PP/PPPPPPP/PPPPPPP",
        "PPPPPPP/P.....P/P.....P/P.....P/P.....P/P.....P/PPPPPPP",
        "......./......./......./...V.../......./......./.......",
        "......./......./..V.V../...V.../..V.V../......./.......",
        "......./.V...V./..VPV../..PVP../..VPV../.V...V./.......",
        "V.....V/.V.P.V./..VPV../.PPVPP./..VPV../.V.P.V./V.....V",
        "V..P..V/.VPPPV./.PVPVP./PPPBPPP/.PVPVP./.VPPPV./V..P..V",
        "VPPPPPV/PVPPPVP/PPBBBPP/PPBBBPP/PPBBBPP/PVPPPVP/VPPPPPV",
        "VPPPPPV/PVBBBVP/PBBBBBP/PBBBBBP/PBBBBBP/PVBBBVP/VPPPPPV",
        "VBBBBBV/BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB/VBBBBBV",
        "BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB",
        "BBBBBBB/BBBBBBB/BBBBBBB/BBBPBBB/BBBBBBB/BBBBBBB/BBBBBBB",
        "BBBBBBB/BBBBBBB/BBPBPBB/BBBBBBB/BBPBPBB/BBBBBBB/BBBBBBB",
        "BBBBBBB/BPBBBPB/BBBBBBB/BBBBBBB/BBBBBBB/BPBBBPB/BBBBBBB",
        "PBBBBBP/BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB/BBBBBBB/PBBBBBP",
        "BBBVBBB/BBBVBBB/BBBVBBB/VVVVVVV/BBBVBBB/BBBVBBB/BBBVBBB",
        "BBBBVBB/BBBVBBB/VBBVBBB/BVVVVVB/BBBVBBV/BBBVBBB/BBVBBBB",
        "BBBBBVB/VBBBVBB/BVBVBBB/BBVVVBB/BBBVBVB/BBVBBBV/BVBBBBB",
        "VBBBBBV/BVBBBVB/BBVBVBB/BBBVBBB/BBVBVBB/BVBBBVB/VBBBBBV",
        "BVBBBBB/BBVBBBV/BBBVBVB/BBVVVBB/BVBVBBB/VBBBVBB/BBBBBVB",
        "BBVBBBB/BBBVBBB/BBBVBBV/BVVVVVB/VBBVBBB/BBBVBBB/BBBBVBB",
        "BBBVBBB/BBBVBBB/BBBVBBB/VVVVVVV/BBBVBBB/BBBVBBB/BBBVBBB",
        "B.BV.BB/BBBVBBB/.BBVBBB/VVVVVV./BBBV.BB/B.BVBBB/BBBVBBB",
        "B.BV.BB/BBBVBB./.B.V.BB/V.V.VV./.BBV.BB/B.BVBBB/BBBV.B.",
        "B..V.B./B...B../.B.V.BB/V.V.V../.B.V..B/B..VBB./.BBV.B.",
        "...V.../....B../.B...../..V.V../......B/B...B../..B..B.",
    });
}

LedFrames LedFont::SparkleFrames() {
    // The scatter is fixed, not random, so the item differs between showings only by its colour
    // set.
    return DrawFrames({
        ".P.V.P./GVP.B.G/.B...P./P.VGV../.GP..GB/B...B.P/G.BGPB.",
        ".P.VG.B/V.P.B.G/BGBG.P./P...B.P/.G.P..G/B.PVB../VB.G.BP",
        "V..VB../.GP...G/B..V.B./.BP.P.P/.G.G.G./B.GV.B./P.B.G.P",
        "V..V..P/.G.B.BG/B.B..../V..BP.P/.G..BG./.BGV..G/P..PG.P",
    });
}
// clang-format on
