#include <fmt/core.h>
#include <fmt/ranges.h>

#include "support/engine_test.h"
#include "support/flash_check.h"

namespace {

using testing::HasSubstr;

/// Measured in cells of 4 by 4.
constexpr int kWidth = 64, kHeight = 36;

const Pixel kBlack{0, 0, 0, 255};
const Pixel kWhite{255, 255, 255, 255};
/// A saturated red whose luminance is 0.06 above black's: too little for a general flash.
const Pixel kDarkRed{149, 0, 0, 255};

/// Two seconds of frames: a patch of the screen that shows `on` for the first half of each cycle, over a ground
/// that `off` fills.
struct Film {
    std::string_view name;
    int perSecond;
    Pixel on;
    Pixel off = kBlack;
    /// How much of the screen the patch covers, from its top left corner.
    int columns = kWidth, rows = kHeight;
    /// A fade takes the whole cycle, up and down again, instead of a cut.
    bool fades = false;
    /// Instead of a patch: bars this wide across the whole screen, `on` and `off` in turn, that move one pixel to
    /// the right for the first half of each cycle, as a jolt of the camera moves the level.
    int bars = 0;
    int general = 0, red = 0;
};

void PrintTo(const Film& film, std::ostream* out) {
    *out << film.name;
}

Pixel Mix(Pixel from, Pixel to, float share) {
    const auto mix = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), 255};
}

Image FrameOf(const Film& film, int frame) {
    const int cycle = FlashCheck::kFramesPerSecond / film.perSecond;
    const float phase = static_cast<float>(frame % cycle) / cycle;
    const float share = film.fades ? 1 - std::abs(2 * phase - 1) : (phase < 0.5F ? 1.0F : 0.0F);
    Image image(kWidth, kHeight, film.off);
    if (film.bars > 0) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if ((x + kWidth - static_cast<int>(share)) / film.bars % 2 == 0) image.At(x, y) = film.on;
        return image;
    }
    for (int y = 0; y < film.rows; ++y)
        for (int x = 0; x < film.columns; ++x) image.At(x, y) = Mix(film.off, film.on, share);
    return image;
}

const Film kFilms[] = {
    {.name = "five white flashes a second", .perSecond = 5, .on = kWhite, .general = 5},
    {.name = "three white flashes a second", .perSecond = 3, .on = kWhite, .general = 3},
    {.name = "four fades a second", .perSecond = 4, .on = kWhite, .fades = true, .general = 4},
    {.name = "one fade a second", .perSecond = 1, .on = kWhite, .fades = true, .general = 1},
    // 12 of 36 rows: more than a quarter of the screen, and 8: less.
    {.name = "a third of the screen flashing", .perSecond = 5, .on = kWhite, .rows = 12, .general = 5},
    {.name = "a fifth of the screen flashing", .perSecond = 5, .on = kWhite, .rows = 8},
    {.name = "a small square flashing", .perSecond = 10, .on = kWhite, .columns = 8, .rows = 8},
    {.name = "a flicker between light grey and white", .perSecond = 6, .on = kWhite, .off = {235, 235, 235, 255}},
    {.name = "a faint flicker", .perSecond = 6, .on = {160, 160, 160, 255}, .off = {150, 150, 150, 255}},
    // By a quarter of a cell, as the camera's jolt moves the level by 10 of 640: two cells of a row change, and
    // stripes finer than a cell change every pixel but not what a player sees.
    {.name = "half the screen jolted five times a second", .perSecond = 5, .on = kWhite, .bars = kWidth / 2},
    {.name = "fine stripes jolted five times a second", .perSecond = 5, .on = kWhite, .bars = 1},
    {.name = "five red flashes a second", .perSecond = 5, .on = kDarkRed, .red = 5},
    {.name = "three red flashes a second", .perSecond = 3, .on = kDarkRed, .red = 3},
    {.name = "five bright red flashes a second", .perSecond = 5, .on = {255, 0, 0, 255}, .general = 5, .red = 5},
    {.name = "five dull red flashes a second", .perSecond = 5, .on = {120, 70, 70, 255}},
};

class FlashCheckTest : public testing::TestWithParam<Film> {};

TEST_P(FlashCheckTest, CountsTheWorstSecond) {
    const Film& film = GetParam();
    FlashCheck check(std::string{film.name});
    for (int frame = 0; frame < 2 * FlashCheck::kFramesPerSecond; ++frame) check.Add(FrameOf(film, frame));
    EXPECT_EQ(check.Worst(FlashCheck::Kind::General).flashes, film.general);
    EXPECT_EQ(check.Worst(FlashCheck::Kind::Red).flashes, film.red);
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [count, kind] : {std::pair{film.general, "general"}, std::pair{film.red, "red"}}) {
        if (count > FlashCheck::kMostPerSecond)
            expected.push_back(HasSubstr(fmt::format("{}: {} {} flashes", film.name, count, kind)));
    }
    EXPECT_THAT(check.Faults(), testing::ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(, FlashCheckTest, testing::ValuesIn(kFilms),
                         [](const auto& film) { return CaseName(film.param.name); });

TEST(FlashCheckLines, NameTheCaseTheSecondAndTheCount) {
    FlashCheck check("lost banner");
    // Two seconds at rest, then five flashes in the third.
    for (int frame = 0; frame < 3 * FlashCheck::kFramesPerSecond; ++frame) {
        const bool lit = frame >= 120 && frame % 12 < 6;
        check.Add(Image(kWidth, kHeight, lit ? kWhite : kBlack));
    }
    EXPECT_THAT(check.Faults(),
                testing::ElementsAre("lost banner: 5 general flashes in the second from 1.92 s (frames 115 to 174), "
                                     "at most 3"));
}

TEST(FlashCheckLines, TakeFramesOfOneSizeOnly) {
    FlashCheck check("frames");
    check.Add(Image(kWidth, kHeight, kBlack));
    EXPECT_THROW(check.Add(Image(kWidth, kHeight + 1, kBlack)), std::invalid_argument);
}

}  // namespace
