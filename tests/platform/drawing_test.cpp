#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/sdl/offscreen_renderer.h"
#include "support/engine_test.h"

namespace {

/// Lines in pixels: the text sizes that the game uses, in windows of 640x360, 1280x720 and 1920x1080.
constexpr int kLineHeights[] = {10, 12, 14, 16, 18, 20, 24, 28, 30, 32, 36, 40, 42, 48, 60, 64, 72};

class DrawingTest : public EngineTest {
protected:
    /// The sprite test/tile is held at its lower left corner, has borders of one pixel, and looks like this:
    ///     r g b
    ///     g w g
    ///     b g w
    void SetUp() override {
        EngineTest::SetUp();
        SheetData sheet;
        sheet.frames = {{"tile", {0, 0, 3, 3}, 0, 3, {1, 1, 1, 1}}, {"plain", {0, 0, 3, 3}, 0, 3}};
        sheet.image = Image(3, 3);
        for (int i = 0; i < 9; ++i) sheet.image.pixels[i] = kColours.at("rgbgwgbgw"[i]);
        SpriteSheets::GetInstance().Add("test", sheet);
    }

    /// The colours of a row of the screen, as letters; a dot is anything else.
    std::string Row(int x, int y, int length) {
        renderer.Draw();
        const Image& image = renderer.Pixels();
        std::string row(length, '.');
        for (int i = 0; i < length; ++i)
            for (const auto& [letter, colour] : kColours)
                if (image.At(x + i, kViewHeight - 1 - y) == colour) row[i] = letter;
        return row;
    }

    const std::map<char, Pixel> kColours{
        {'r', {255, 0, 0, 255}}, {'g', {0, 255, 0, 255}}, {'b', {0, 0, 255, 255}}, {'w', {255, 255, 255, 255}}};
    OffscreenRenderer renderer{{kViewWidth, kViewHeight}};
};

TEST_F(DrawingTest, SpritesAreFlippedSlicedTiledAndClipped) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sprite: test/tile", "...rgb...."},
        {"Sprite: {sprite: test/tile, flipX: true}", "bgr......."},
        {"Sprite: {sprite: test/tile, color: [1, 0, 1, 1]}", "...r.b...."},
        {"Sprite: {sprite: test/tile, size: [6, 3]}", "...rggggb."},
        {"Sprite: {sprite: test/plain, size: [6, 3]}", "...rrggbb."},
        {"Sprite: {sprite: test/plain, size: [7, 3], tiled: true}", "...rgbrgbr"},
        {"Sprite: {sprite: test/tile, size: [6, 3], clip: [0.5, 0, 0.5, 1]}", "......ggb."},
        {"Sprite: {sprite: test/tile, clip: [0, 0, 1, 0.6]}", ".........."},
        {"Sprite: test/tile, ClipArea: [1, 0, 1, 9]", "....g....."},
        {"Sprite: test/tile, rotation: [0, 180, 0]", "bgr......."},
    };
    for (const auto& [settings, topRow] : cases) {
        const Ref<GameObject> object = Spawn(std::string("{at: [10, 10], ") + settings + "}");
        EXPECT_EQ(Row(7, 12, 10), topRow) << settings;
        object->DestroyImmediate();
    }
}

TEST_F(DrawingTest, AQuarterTurnTurnsThePicture) {
    Spawn("{at: [30, 10], rotation: [0, 0, 90], scale: [4, 4, 1], Sprite: test/plain}");
    EXPECT_EQ(Row(20, 12, 1) + Row(24, 12, 1) + Row(28, 12, 1), "rgb");
    EXPECT_EQ(Row(28, 20, 1), "w");
    Spawn("{at: [70, 30], rotation: [0, 0, 90], scale: [-4, 4, 1], Sprite: test/plain}");
    EXPECT_EQ(Row(60, 28, 1) + Row(64, 28, 1) + Row(68, 28, 1), "rgb");
}

TEST_F(DrawingTest, NearerAndThenNewerObjectsCoverOthers) {
    Spawn("{at: [0, 0, 1], SolidRect: {size: [1, 1], anchor: BottomLeft, color: '#ff0000'}}");
    Spawn("{at: [0, 0, 1.0001], SolidRect: {size: [3, 1], anchor: BottomLeft, color: '#00ff00'}}");
    Spawn("{at: [0, 0, 1.0001], SolidRect: {size: [2, 1], anchor: BottomLeft, color: '#0000ff'}}");
    EXPECT_EQ(Row(0, 0, 4), "rbg.");
}

TEST_F(DrawingTest, TheHudStaysPutAndOnTopWhileTheWorldZooms) {
    Spawn("{at: [320, 180, -10], Camera: {layers: [5], order: 1}}");
    Spawn("{at: [160, 90, -10], Camera: {zoom: 2}}");
    const Ref<GameObject> hud =
        Spawn("{layer: 5, children: {Icon: {at: [1, 0, 50], SolidRect: {anchor: BottomLeft}}}}");
    Spawn("Sprite: test/plain");
    EXPECT_EQ(Row(0, 0, 7), "bwggww.");
    EXPECT_EQ(Camera::Main()->ScreenToWorld({640, 360}), Vec2(320, 180));
    EXPECT_EQ(Camera::ViewOf(*hud->FindChild("Icon")).ToWorld({640, 360}), Vec2(640, 360));
}

TEST_F(DrawingTest, EveryFontDrawsEveryScriptInsideTheTextsBounds) {
    const Ref<Text> text = Spawn("{at: [100, 100], Text: {size: 16, bold: false}}")->GetComponent<Text>();
    const auto picture = [&](const char* letter) {
        text->SetText(letter);
        renderer.Draw();
        return renderer.Pixels();
    };
    const Image blank = picture("");
    for (const Font font : EnumValues<Font>()) {
        text->SetFont(font);
        const Image unknown = picture("?");
        for (const char* letter : {"g", "Ż", "Я", "한"}) {
            Image drawn = picture(letter);
            EXPECT_TRUE(drawn.pixels != blank.pixels && drawn.pixels != unknown.pixels) << letter;
            const Rect box = text->WorldBounds().Grown(1);
            for (int y = RoundToInt(box.y); y < box.Max().y; ++y)
                std::fill_n(&drawn.At(RoundToInt(box.x), kViewHeight - 1 - y), RoundToInt(box.width), blank.pixels[0]);
            EXPECT_TRUE(drawn.pixels == blank.pixels) << letter << " spills in " << NameOf(font);
        }
    }
}

// A wide syllable drawn at a crisp size too small for its double cell leaves a gap at each side, and a word reads as
// letters set apart: drawn at any size, the glyphs keep the widths they have at their own.
TEST_F(DrawingTest, WideGlyphsFillTheirCellsSoThatAWordHangsTogether) {
    const Ref<Text> text =
        Spawn("{at: [100, 100], Text: {text: 기계사용, font: Korean, anchor: BottomLeft, bold: false}}")
            ->GetComponent<Text>();
    // The widths of the four syllables' ink, each in its own cell, added up.
    const auto inkWidths = [&](int size) {
        text->SetFontSize(static_cast<float>(size));
        renderer.Draw();
        const Image& image = renderer.Pixels();
        const auto inked = [&](int x) {
            for (int y = kViewHeight - 100 - size; y < kViewHeight - 100; ++y)
                if (image.At(x, y).r > 128) return true;
            return false;
        };
        int sum = 0;
        for (int cell = 0; cell < 4; ++cell) {
            int left = 100 + cell * size, right = left + size - 1;
            while (left < right && !inked(left)) ++left;
            while (right > left && !inked(right)) --right;
            sum += right - left + 1;
        }
        return sum;
    };
    const int own = inkWidths(16);
    for (const int size : {18, 20, 24})
        EXPECT_GE(inkWidths(size), own * size * 0.95 / 16) << "at " << size << " pixels";
}

// Hangul shrunk or smoothed from a bitmap made for another size has broken, grey strokes; a syllable that fills its
// line runs into the next line's; and digits beside it look like small print, or it like a headline beside them. A
// label of one line is measured too.
TEST_F(DrawingTest, HangulIsWholeApartFromTheNextLineAndAsTallAsTheDigits) {
    constexpr std::string_view kLine = "한글뛰기2580";
    constexpr int kSyllables = 4, kLeft = 8, kBottom = 8, kLabelBottom = 200;
    for (const bool bold : {true, false}) {
        const Ref<GameObject> object = Spawn(
            fmt::format("{{at: [{}, {}], Text: {{text: \"{}\\n{}\", font: Korean, bold: {}, anchor: BottomLeft}}}}",
                        kLeft, kBottom, kLine, kLine, bold));
        const Ref<GameObject> label =
            Spawn(fmt::format("{{at: [{}, {}], Text: {{text: \"{}\", font: Korean, bold: {}, anchor: BottomLeft}}}}",
                              kLeft, kLabelBottom, kLine, bold));
        for (const int height : kLineHeights) {
            const std::string where = fmt::format("{} pixels high, {}", height, bold ? "bold" : "regular");
            object->GetComponent<Text>()->SetFontSize(static_cast<float>(height));
            label->GetComponent<Text>()->SetFontSize(static_cast<float>(height));
            renderer.Draw();
            const Image& image = renderer.Pixels();
            const int paper = image.At(0, 0).r;
            // The two lines, as the text lays them out: its top, and the top of its last line.
            const int firstLine =
                kViewHeight - kBottom - RoundToInt(object->GetComponent<Text>()->LocalBounds().height);
            const int secondLine = kViewHeight - kBottom - height;
            // The rows, from the top of the screen, that have ink between those columns.
            const auto inkedRows = [&](int from, int to) {
                std::vector<int> rows;
                for (int y = firstLine; y < secondLine + height; ++y)
                    if (std::any_of(&image.At(from, y), &image.At(to, y), [&](Pixel pixel) { return pixel.r > paper; }))
                        rows.push_back(y);
                return rows;
            };
            const int digitsFrom = kLeft + kSyllables * height;
            const std::vector<int> hangul = inkedRows(kLeft, digitsFrom);
            const std::vector<int> digits = inkedRows(digitsFrom, digitsFrom + 2 * height);
            ASSERT_FALSE(hangul.empty() || digits.empty()) << where;

            int whole = 0, halfTone = 0;
            for (int y = firstLine; y < secondLine; ++y)
                for (int x = kLeft; x < digitsFrom; ++x)
                    if (const int red = image.At(x, y).r; red > paper) ++(red == 255 ? whole : halfTone);
            EXPECT_LE(halfTone, whole / 20) << "grey strokes, " << where;

            int gap = 0;
            for (std::size_t i = 1; i < hangul.size(); ++i) gap = std::max(gap, hangul[i] - hangul[i - 1] - 1);
            EXPECT_GE(gap, std::max(1, height / 8)) << "the lines touch, " << where;

            const auto firstLineSpan = [&](const std::vector<int>& rows) {
                const auto below = std::ranges::find_if(rows, [&](int y) { return y >= secondLine; });
                return *std::prev(below) - rows.front() + 1;
            };
            // The digits keep to about five eighths of a line, as in the Latin languages; the syllables take all of it
            // but the gap to the next line, and so stand up to half as tall again.
            const int digitRows = firstLineSpan(digits), hangulRows = firstLineSpan(hangul);
            EXPECT_GE(hangulRows, digitRows) << "Hangul beside the digits, " << where;
            EXPECT_LE(hangulRows, digitRows * 3 / 2) << "Hangul beside the digits, " << where;

            // The widest run of blank columns between two neighbouring cells' ink, on the first line.
            const auto widestGap = [&](int from, int cells, int cellWidth, int top, int bottom) {
                const auto inked = [&](int x) {
                    for (int y = top; y < bottom; ++y)
                        if (image.At(x, y).r > paper) return true;
                    return false;
                };
                int widest = 0, right = -1;
                for (int cell = 0; cell < cells; ++cell) {
                    int left = from + (cell * cellWidth), last = left + cellWidth - 1;
                    while (left < last && !inked(left)) ++left;
                    while (last > left && !inked(last)) --last;
                    if (right >= 0) widest = std::max(widest, left - right - 1);
                    right = last;
                }
                return widest;
            };
            // The strikes' own side bearings leave about a quarter of a cell blank; a word falls apart once the cell
            // adds more than a line gap to that, in a paragraph as in a label.
            const int mostGap = height / 4 + std::max(2, height / 8);
            EXPECT_LE(widestGap(kLeft, kSyllables, height, firstLine, firstLine + height), mostGap)
                << "a word falls apart, " << where;
            const int labelTop = kViewHeight - kLabelBottom - height;
            EXPECT_LE(widestGap(kLeft, kSyllables, height, labelTop, labelTop + height), mostGap)
                << "a label's word falls apart, " << where;
        }
        object->DestroyImmediate();
        label->DestroyImmediate();
    }
}

// In a Korean line the digits, letters and signs keep the spacing and the rows that they have in the Latin languages.
// The Hangul beside them is centred on those rows, so that its line leaves as much room above as below, and stands as
// tall as leaves its line apart from the next; the text sets its lines apart by as much as the Latin ones.
TEST_F(DrawingTest, DigitsAndLettersAmongHangulAreSetAsInLatinLines) {
    constexpr int kLeft = 8, kBottom = 8;
    // A Korean text that starts with a run of narrow characters, and that run.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"00/33", "00/33"}, {"1280", "1280"}, {"20콤보", "20"}, {"ENGLISH", "ENGLISH"}, {"가리고뛰기", ""}};
    Ref<Text> text;
    struct Ink {
        int top = -1, bottom = -1, left = -1, right = -1;
    };
    struct Line {
        /// Each narrow character's ink, and the ink of the Hangul after them.
        std::vector<Ink> narrow;
        Ink hangul;
        /// The blank rows between the two lines' ink.
        int gap = 0;
    };
    // Two lines of the text, drawn in that font.
    const auto draw = [&](std::string_view line, std::size_t narrowCount, Font font, int height) {
        text->SetText(fmt::format("{}\n{}", line, line));
        text->SetFont(font);
        text->SetFontSize(static_cast<float>(height));
        renderer.Draw();
        const Image& image = renderer.Pixels();
        const int paper = image.At(0, 0).r;
        // Rows count from the top of the first line, as the text lays its lines out.
        const int textHeight = RoundToInt(text->LocalBounds().height), firstLine = kViewHeight - kBottom - textHeight;
        const auto inkBetween = [&](int from, int to, int top, int bottom) {
            Ink ink;
            for (int y = top; y < bottom; ++y)
                for (int x = from; x < to; ++x)
                    if (image.At(x, firstLine + y).r > paper) {
                        if (ink.top < 0) ink = {y, y, x - kLeft, x - kLeft};
                        ink = {ink.top, y, std::min(ink.left, x - kLeft), std::max(ink.right, x - kLeft)};
                    }
            return ink;
        };
        Line drawn;
        for (std::size_t i = 0; i < narrowCount; ++i) {
            const int from = kLeft + static_cast<int>(i) * height / 2;
            drawn.narrow.push_back(inkBetween(from, from + height / 2, 0, height));
        }
        const int hangulFrom = kLeft + static_cast<int>(narrowCount) * height / 2;
        drawn.hangul = inkBetween(hangulFrom, kViewWidth, 0, height);
        const Ink first = inkBetween(kLeft, kViewWidth, 0, height);
        const Ink second = inkBetween(kLeft, kViewWidth, textHeight - height, textHeight);
        drawn.gap = second.top - first.bottom - 1;
        return drawn;
    };
    for (const bool bold : {true, false}) {
        const Ref<GameObject> object =
            Spawn(fmt::format("{{at: [{}, {}], Text: {{anchor: BottomLeft, bold: {}}}}}", kLeft, kBottom, bold));
        text = object->GetComponent<Text>();
        for (const int height : kLineHeights) {
            // Where the Latin letters of the line reach: from the top of the digits to the foot of the descenders.
            const Line reach = draw("0g", 2, Font::Default, height);
            for (const auto& [korean, narrow] : cases) {
                const std::string where =
                    fmt::format("\"{}\", {} pixels high, {}", korean, height, bold ? "bold" : "regular");
                const Line latin = draw(narrow, narrow.size(), Font::Default, height);
                const Line drawn = draw(korean, narrow.size(), Font::Korean, height);
                for (std::size_t i = 0; i < narrow.size(); ++i) {
                    const Ink &own = drawn.narrow[i], &model = latin.narrow[i];
                    const std::string which = fmt::format("'{}' of {}", narrow[i], where);
                    if (i > 0) {
                        EXPECT_GE(own.left - drawn.narrow[i - 1].right, model.left - latin.narrow[i - 1].right)
                            << "no gap as in Latin before " << which;
                    }
                    EXPECT_EQ(own.top, model.top) << "the room above " << which;
                    EXPECT_EQ(own.bottom, model.bottom) << "the room below " << which;
                }
                if (narrow == korean) continue;
                // The Hangul stands out of the letters' rows as far above as below, give or take a row (measured where
                // 뛰 and 가 reach as high and as low as syllables go).
                if (narrow.empty()) {
                    EXPECT_NEAR(reach.narrow[0].top - drawn.hangul.top, drawn.hangul.bottom - reach.narrow[1].bottom, 1)
                        << "Hangul off the middle of the Latin rows, " << where;
                }
                // At least two units between the lines, as in the Latin languages.
                EXPECT_GE(drawn.gap, 2) << "lines too close, " << where;
            }
        }
        object->DestroyImmediate();
    }
}

TEST_F(DrawingTest, TextBoundsFollowEveryChangeAtOnce) {
    const Ref<Text> text = Spawn("Text: {size: 8, anchor: TopLeft, inlineStyling: true}")->GetComponent<Text>();
    text->SetText("^#ff0000ffЯд^:---- ^^\nab");
    EXPECT_EQ(text->LocalBounds(), (Rect{0, -16, 16, 16}));
    // Lines that hold a wide glyph stand a unit further apart, which one line alone does not need.
    text->SetText("^#ff0000ffЯд^:---- ^^\n한");
    EXPECT_EQ(text->LocalBounds(), (Rect{0, -17, 16, 17}));
    text->SetMaxChars(2);
    EXPECT_EQ(text->LocalBounds().Size(), Vec2(8, 8));
    text->SetFitWidth(6);
    EXPECT_EQ(text->LocalBounds().Size(), Vec2(6, 6));
}

TEST(TextLayout, WrapsAtSpacesAndInsideOnlyOverlongWords) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"one two three", {7, 5}},
        {"one  twothree", {3, 7, 1}},
        {"abcdefg h", {7, 1}},
        {"a\n\nbb cc ddd", {1, 0, 5, 3}},
        {"한글 한글", {4, 4}},
        {"bad\xff", {4}},
        {"", {0}},
    };
    for (const auto& [text, lines] : cases) {
        TextLayout layout;
        layout.Build(text, {.wrapColumns = 7});
        EXPECT_EQ(layout.lineColumns, lines) << text;
    }
}

TEST_F(DrawingTest, ParticlesRunOutWithoutTouchingTheGamesRandomNumbers) {
    const auto before = Random::Generator().State();
    const auto sparks = Spawn("ParticleSystem: {rate: 0, burst: 12, loop: false, duration: 0.1, lifetime: [0.3, 0.5]}")
                            ->GetComponent<ParticleSystem>();
    Step(10);
    EXPECT_EQ(sparks->ParticleCount(), 12);
    EXPECT_FALSE(sparks->IsPlaying());
    Step(25);
    EXPECT_FALSE(sparks->IsAlive());
    EXPECT_EQ(Random::Generator().State(), before);
}

}  // namespace
