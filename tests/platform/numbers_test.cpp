#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/tween/ease.h"

namespace {

// Content and code give eases by number, so each number must keep its curve.
TEST(Eases, EachNumberIsItsCurve) {
    const struct {
        int number;
        float at;
        float expected;
    } cases[] = {
        {0, 0.25F, 0.25F},        // linear
        {1, 0.5F, 0.292893F},     // in sine
        {2, 0.5F, 0.707107F},     // out sine
        {3, 0.25F, 0.146447F},    // in-out sine
        {4, 0.5F, 0.25F},         // in quadratic
        {5, 0.5F, 0.75F},         // out quadratic
        {6, 0.25F, 0.125F},       // in-out quadratic
        {7, 0.5F, 0.125F},        // in cubic
        {8, 0.5F, 0.875F},        // out cubic
        {9, 0.75F, 0.9375F},      // in-out cubic
        {16, 0.5F, 0.03125F},     // in exponential
        {25, 0.5F, -0.0876975F},  // in back: it draws back first
        {26, 0.5F, 1.0876975F},   // out back: it overshoots
        {29, 0.5F, 0.765625F},    // out bounce
        {29, 0.9F, 0.988125F},
    };
    for (const auto& [number, at, expected] : cases) {
        EXPECT_NEAR(Eased(static_cast<Ease>(number), at), expected, 1e-5F) << "ease " << number << " at " << at;
    }
    for (int number = 0; number <= ToInt(Ease::InOutBounce); ++number) {
        EXPECT_EQ(Eased(static_cast<Ease>(number), 0), 0) << number;
        EXPECT_EQ(Eased(static_cast<Ease>(number), 1), 1) << number;
    }
}

TEST(RandomNumbers, WholeRangesLeaveOutTheirTopAndTheSameSeedRepeats) {
    RandomGenerator random(5);
    std::set<int> seen;
    std::set<int> reversed;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(random.Range(0, 3));
        reversed.insert(random.Range(3, 0));
    }
    EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(reversed, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(2.5F, 2.5F), 2.5F);

    RandomGenerator again(5);
    RandomGenerator other(6);
    EXPECT_EQ(again.Range(0, 1000000), RandomGenerator(5).Range(0, 1000000));
    EXPECT_NE(again.Range(0, 1000000), other.Range(0, 1000000));
}

TEST(RandomNumbers, RoundingTakesHalvesToTheEvenNeighbour) {
    const std::pair<float, int> cases[] = {{0.5F, 0},   {1.5F, 2}, {2.5F, 2},  {-0.5F, 0},
                                           {-1.5F, -2}, {2.6F, 3}, {-2.4F, -2}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

}  // namespace
