/*
 * Plays the light animations through the controller into a small light library, reads the colour
 * of one light back after each frame, and compares the runs of equal colours with the expected
 * ones. The library is named first and Init called after, as Init is what looks for it.
 */
#include "foundation/scheduler.h"
#include "presentation/lighting/lighting_controller.h"
#include "support/game_test.h"
#include "support/test_paths.h"

namespace {

/// Colours in the order they showed, each with its number of frames.
using Show = std::vector<std::pair<std::uint32_t, int>>;

constexpr std::uint32_t kIdle = 0x01010101;

// Joins without merging, unlike Watch, which counts equal neighbours as one run. Expected shows
// must therefore not meet in the same colour.
Show operator+(Show a, const Show& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Needs a count of at least 1, where the recursion ends. Two runs taken 4 times give 8 entries.
Show operator*(const Show& part, int times) {
    return times == 1 ? part : part + part * (times - 1);
}

class LightingTest : public GameTest {
protected:
    void OnLaunch() override {
        GameTest::OnLaunch();
        Scheduler::Init();
    }

    static void PlugIn() { Service<LightFxNative>().libraryName = BuildDir() / "lib/libdesk_lights.so"; }

    // Runs until the controller can play again, so the caller may start the next animation at
    // once. The longest one expected here takes 205 frames, within the 300 at which the wait gives
    // up.
    Show Watch() {
        Show show;
        for (int frame = 0; frame < 300 && !LightingController::Instance().CanPlay(); ++frame) {
            Step();
            LightFxColor color;
            device.GetLightColor(0, 0, color);
            // Brightness is made unsigned before the shift, since 0xFF moved up by 24 bits does
            // not fit a signed int.
            const std::uint32_t packed =
                std::uint32_t{color.brightness} << 24 | color.red << 16 | color.green << 8 | color.blue;
            if (show.empty() || show.back().first != packed) show.emplace_back(packed, 0);
            ++show.back().second;
        }
        return show;
    }

    LightFxDevice device;
};

TEST_F(LightingTest, EachAnimationReachesTheLibraryAndShutsOutTheOthers) {
    const Show greens{{0xFF00EFA3, 9}, {0xFF008A55, 9}};
    const auto flashes = [](std::uint32_t color) { return Show{{color, 5}, {0, 5}} * 4; };
    const std::pair<void (LightingController::*)(), Show> cases[] = {
        {&LightingController::PlayAnimation1, Show{{0xFFED1F18, 9}, {0, 5}} * 2},
        {&LightingController::PlayAnimation2,
         Show{{0xFFFE8777, 13}, {0xFFFFEF83, 13}, {0xFFD681C3, 13}, {0xFF00F8FF, 13}} * 3},
        {&LightingController::PlayAnimation3, (flashes(0xFF0065FF) + flashes(0xFFED1F18)) * 2},
        {&LightingController::PlayAnimation4, (greens * 3 + Show{{0, 7}} + flashes(0xFF00D8FF)) * 2},
        {&LightingController::PlayAnimation5, Show{{0xFFC04F4B, 9}, {0, 9}} * 4}};
    PlugIn();
    LightingController& lights = LightingController::Instance();
    lights.Init();
    for (const auto& [play, expected] : cases) {
        (lights.*play)();
        // Asked while the first is still playing, this must be ignored; its colours would
        // otherwise show.
        lights.PlayAnimation2();
        EXPECT_EQ(Watch(), (expected + Show{{kIdle, 3}}));
    }
}

TEST_F(LightingTest, IsOffWithoutTheLibraryAndFindsOneThatComesLater) {
    LightingController& lights = LightingController::Instance();
    lights.Init();
    std::uint32_t count = 7;
    EXPECT_FALSE(lights.CanPlay());
    EXPECT_EQ(device.GetNumDevices(count), 1U);
    EXPECT_EQ(count, 0U);

    PlugIn();
    lights.Init();
    EXPECT_TRUE(lights.CanPlay());
    EXPECT_EQ(device.GetNumLights(3, count), 4U) << "the library's own codes pass through";
    std::array<char, 8> text{};
    std::uint16_t type = 0;
    EXPECT_EQ(device.GetDeviceDescription(0, text, type), 0U);
    EXPECT_STREQ(text.data(), "Desk");
}

}  // namespace
