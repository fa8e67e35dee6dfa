/*
 * Tests the dot-matrix display from its font up to the cells in the scene. The plain tests compare
 * bitmaps, whose values hold a colour group in the tens and a shade in the units. The fixture
 * queues frames on the running display and times them by watching the colour of one middle cell,
 * on each of the two props that carry a display.
 */
#include "presentation/led/led_display.h"

#include "platform/render/sprite.h"
#include "presentation/led/led_font.h"
#include "presentation/led/led_palette.h"
#include "set_piece_test.h"

namespace {

// The timing tests tell the states of a cell apart by exact colour. An unlit cell, as left by
// Clear, and one switched off by a blackout therefore need different values.
constexpr Color kUnlit = Color::FromBytes(41, 74, 107);
constexpr Color kOff = Color::FromBytes(15, 15, 30);
constexpr Color kCyan = Color::FromBytes(8, 217, 242);
constexpr Color kViolet = Color::FromBytes(218, 137, 248);

// Writes a bitmap as text, with rows parted by slashes and one letter for the tens digit: 0 to 9
// give a dot, 33 gives G, 41 gives B. The shade is lost, and values must lie from 0 to 49 to have
// a letter.
std::string Marks(const LedBitmap& bitmap) {
    std::string marks;
    for (int row = 0; row < LedBitmap::kSize; ++row) {
        if (row > 0) marks += '/';
        for (int column = 0; column < bitmap.Width(); ++column) marks += ".PVGB"[bitmap.At(row, column) / 10];
    }
    return marks;
}

TEST(LedFontTest, ThePlaylistHasItsPictogramsAndNoTextWithAMissingLetter) {
    const auto glyphs = LedFont::CreateGlyphMap();
    EXPECT_EQ(glyphs.size(), 42);
    std::vector<int> frames;
    for (const LedAnimation& item : LedFont::BuildPlaylist()) {
        if (!item.isText) frames.push_back(item.FrameCount());
        for (const char letter : item.text) EXPECT_TRUE(glyphs.contains(letter)) << item.text;
    }
    EXPECT_THAT(frames, testing::ElementsAre(6, 5, 7, 16, 31, 4, 6, 13));
    EXPECT_EQ(Marks(LedFont::SweepFrames()[3]), "P.VV.../.VV..../VV...../V....../......./......./.......");
}

TEST(LedFontTest, ATextScrollsInFromTheRightAndOutToTheLeft) {
    const LedAnimation text("hi", 6);
    EXPECT_EQ(text.FrameCount(), 16);
    EXPECT_EQ(Marks(text.GetFrame(0)), "......P/......P/......P/......P/......P/......P/......P");
    EXPECT_EQ(Marks(text.GetFrame(8)), "..P.PPP/..P..P./..P..P./PPP..P./..P..P./..P..P./..P.PPP");
    // Characters without a glyph become underscores, one for each character and not for each byte:
    // é takes two bytes in UTF-8 but gives one.
    EXPECT_EQ(LedAnimation("é?", 6).bitmap, LedAnimation("__", 6).bitmap);
    EXPECT_EQ(LedAnimation("", 6).frames, LedFrames(6, LedBitmap::Filled(0)));
}

TEST(LedFontTest, RecolouringTurnsTheGroupsAndKeepsTheShade) {
    // The tens digit moves round the groups 1 to 4 by the set number: 20 with set 3 goes from 2
    // past 4 to 1, giving 10. Zero belongs to no group and stays. Set 0 is not a way to leave a
    // value alone, as 45 becomes 15.
    const std::tuple<int, int, int> cases[] = {{33, 1, 43}, {43, 1, 13}, {20, 3, 10},
                                               {11, 3, 41}, {0, 2, 0},   {45, 0, 15}};
    for (const auto& [value, set, expected] : cases)
        EXPECT_EQ(LedPalette::Recolor(LedBitmap::Filled(value), set), LedBitmap::Filled(expected)) << value;
}

class LedDisplayTest : public SetPieceTest, public testing::WithParamInterface<std::string> {
protected:
    static Color Middle() { return GameObject::Find("Row3Cell3")->GetComponent<Sprite>()->GetColor(); }

    /// Leaves the display on the first frame of the iris, which is cyan in the middle for four and violet for two.
    void PlayIris() {
        LedDisplay::Queue({LedFrames{LedBitmap::Filled(41)}, 2});
        // Waiting for this one marker frame brings the test into step with the display, whatever
        // it was playing before. The iris is queued only then, which makes the 199 unlit frames
        // below exact.
        ASSERT_TRUE(StepUntil([] { return Middle() == Color::FromBytes(30, 167, 244, 64); }, 1000));
        LedDisplay::Queue({LedFont::IrisFrames(), 20});
        Step();
        EXPECT_EQ(FramesOf(kUnlit), 199);
    }

    // Counts from the present frame and stops on the first one of another colour, so calls in a
    // row measure adjoining spans with no frame lost. A result of 500 is the cap and means the
    // colour never changed.
    int FramesOf(Color color) {
        int frames = 0;
        for (; frames < 500 && Middle() == color; ++frames) Step();
        return frames;
    }
};

TEST_P(LedDisplayTest, KeepsItsTimeAndABlackoutLastsUntilTheRestart) {
    StartYard("props: {" + GetParam() + ": [320, 200]}");
    // The second round shows that the restart ends the blackout: PlayIris could not find its
    // marker on a display that stayed off.
    for (int run = 0; run < 2; ++run) {
        PlayIris();
        EXPECT_EQ(FramesOf(kCyan), 4 * 19);
        EXPECT_EQ(FramesOf(kViolet), 2 * 19);
        AddObject("surge_coil", ObjectType::PulsingLethalField, {400, 100})->Use();
        EXPECT_EQ(FramesOf(kOff), 500);
        Restart();
    }
}

TEST_P(LedDisplayTest, AMissingCellEndsTheBindingWithoutClearingTheCellsBeforeIt) {
    StartYard("props: {" + GetParam() + ": [320, 200]}");
    PlayIris();
    const Ref<GameObject> root = GameObject::Find("Row3Cell3")->Parent();
    // Removes the neighbour of the watched cell, so binding gets past Row3Cell3 and then fails.
    GameObject::Find("Row3Cell4")->DestroyImmediate();
    EXPECT_FALSE(LedPalette::BindCells(root));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Row3Cell4")));
    // The failed binding has left the lit cell as it was, yet Clear still reaches it.
    EXPECT_EQ(Middle(), kCyan);
    LedPalette::Clear();
    EXPECT_EQ(Middle(), kUnlit);
}

INSTANTIATE_TEST_SUITE_P(Carriers, LedDisplayTest, testing::Values("led_wall", "led_sign"));

}  // namespace
