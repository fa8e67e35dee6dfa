/*
 * Sends random presses, drags and lifts of up to three fingers to a running level, under each of
 * two control schemes. A round makes ten acts, lifts whatever is still down, then checks that no
 * button or movement is left over. The fingers array mirrors what was sent, so a finger that is
 * down is only moved or lifted.
 */
#include "platform/core/random.h"
#include "session/level_session.h"
#include "touch/fingers.h"

namespace {

/// The monkey soon picks up a pad, which ends tap-to-move for good. These fingers stay in one scheme.
class RandomFingersTest : public WithFingers<PlayTest>, public testing::WithParamInterface<ControlScheme> {};
INSTANTIATE_TEST_SUITE_P(Schemes, RandomFingersTest,
                         testing::Values(ControlScheme::TapToMove, ControlScheme::VirtualStick));

TEST_P(RandomFingersTest, CauseNoErrorAndLeaveNothingHeld) {
    constexpr int kRounds = 60;
    constexpr int kActsInARound = 10;
    ControlSchemePrefs::SetSchemeByName(NameOf(GetParam()));
    StartLevel(level_ids::kFirst);
    RandomGenerator random(1);
    // Below the pause and record buttons.
    const auto anywhere = [&] { return Vec2{random.Range(0, kViewWidth), random.Range(0, 290)}; };

    for (int round = 0; round < kRounds && LevelSession::Instance().running; ++round) {
        std::array<std::optional<Vec2>, 3> fingers;
        for (int act = 0; act < kActsInARound; ++act) {
            // Range must leave out its upper bound, as fingers has three slots. The values from -6
            // to 0 all become finger 0, so it gets most of the acts.
            const int id = std::max(0, random.Range(-6, 3));
            std::optional<Vec2>& finger = fingers[id];
            if (!finger) {
                Down(finger.emplace(anywhere()), id);
            } else if (random.Range(0, 3) == 0) {
                Move(finger.emplace(anywhere()), id);
            } else {
                // Empties the slot and lifts the finger where it last was.
                Up(*std::exchange(finger, std::nullopt), id);
            }
            Step(random.Range(0, 20));
        }
        for (int id = 0; id < std::ssize(fingers); ++id) {
            if (fingers[id]) Up(*fingers[id], id);
        }
        Step(2);
        ASSERT_FALSE(TouchInputState::IsAttack() || TouchInputState::IsInteract() || TouchInputState::IsUse()) << round;
        ASSERT_EQ(TouchInputState::GetMove(), Vec2()) << round;
    }
}

}  // namespace
