/*
 * Plays the arena with simulated fingers and checks what taps, swipes, holds, pinches and pans do
 * to the player and the camera. Each test starts in the tap-to-move scheme with the camera already
 * closed in on the player. Touches are given in screen coordinates, so a point of the level goes
 * through OnScreen first, and a bare number means a place on the screen. Drag leaves its two
 * fingers down and returns where they are, for the test to go on with or to pass to Lift.
 */
#include "platform/navigation/nav_grid.h"
#include "platform/scene/scene.h"
#include "platform/sdl/letterbox.h"
#include "session/level_session.h"
#include "touch/fingers.h"
#include "ui/screens/letter_banner.h"

namespace {

/// Clear of the player and of the HUD.
constexpr Vec2 kAside{200, 240};
/// A zoom stops on the step that reaches its target or goes past it.
constexpr float kZoomStep = 1.0F / 75;

class GesturesTest : public TouchArenaTest {
protected:
    void SetUp() override {
        TouchArenaTest::SetUp();
        StartWith(ControlScheme::TapToMove);
    }

    static Vec2 Marker() { return GameObject::Find("TapMarker")->Position(); }
    // The view narrows as the zoom grows: 320 shown out of 640 is a zoom of 2.
    static float Zoom() { return kViewWidth / TouchCamera::GetViewSize().x; }

    /// Two fingers, each moving that much in every frame. They stay down.
    std::array<Vec2, 2> Drag(Vec2 first, Vec2 second, int frames) {
        std::array<Vec2, 2> fingers{Vec2(220, 240), Vec2(420, 240)};
        Down(fingers[0], 0);
        Down(fingers[1], 1);
        for (int frame = 0; frame < frames; ++frame) {
            // Only queued, while the Move below also steps, so that one frame sees both fingers
            // move. Two calls of Move would spread each pair over two frames.
            Input::Push(TouchEvent{0, TouchPhase::Moved, fingers[0] += first});
            Move(fingers[1] += second, 1);
        }
        return fingers;
    }
    void Lift(const std::array<Vec2, 2>& fingers) {
        Up(fingers[0], 0);
        Up(fingers[1], 1);
        // Leaves time for what follows the lift, such as the view's return to the player.
        Step(30);
    }
};

TEST_F(GesturesTest, ATapWalksThereAndASecondOneRuns) {
    TapAt(OnScreen({404, 180}));
    Step(60);
    const float walked = PlayerAt().x - kMiddle.x;
    EXPECT_GT(walked, 20);
    Step(180);
    EXPECT_LT(FlatDistance(PlayerAt(), {404, 180}), 8);
    EXPECT_LT(FlatDistance(TouchCamera::GetView().Centre(), PlayerAt()), 1) << "the camera follows";

    const float start = PlayerAt().x;
    TapAt({100, 180});
    TapAt({104, 180});
    // The second tap takes five frames itself (one down, two held, one up, one after), so 55 here
    // gives the run as long from the first lift as the walk had with 60.
    Step(55);
    EXPECT_GT(start - PlayerAt().x, walked * 1.3F);
}

TEST_F(GesturesTest, ATapLandsOnTheCellUnderTheFingerAtEveryZoomAndWindowSize) {
    for (const float zoom : {1.0F, 1.4F, 2.0F, 3.0F}) {
        CameraZoom::SetZoom(CameraZoom::Change::Absolute, 1, zoom);
        for (const Letterbox& window : {Letterbox(640, 360), Letterbox(1280, 1024), Letterbox(2560, 1080)}) {
            for (const Vec2& cell : {Vec2(276, 212), Vec2(372, 148)}) {
                // Off the cell's centre both ways: a touch meant for 273, 215 must still put the
                // marker at 276, 212.
                for (const Vec2& offCentre : {Vec2(-3, 3), Vec2(3, -3)}) {
                    // Breaks off the walk that the last tap began, so that the player stays where
                    // he is placed next and the camera settles on the middle.
                    Swipe(kAside, {0, 30});
                    Place(Player(), kMiddle);
                    Step(10);
                    // The pixel below is worked out from the zoom asked for, so the camera must
                    // have reached it.
                    ASSERT_NEAR(Zoom(), zoom, 0.001);
                    // The pixel that shows this point of the level, as the window would report it.
                    const Vec2 pixel = glm::round(window.ToPixels((cell + offCentre - kMiddle) * zoom + kMiddle));
                    TapAt(window.ToScreen(pixel));
                    EXPECT_EQ(Marker(), cell) << "zoom " << zoom << ", scale " << window.scale;
                }
            }
        }
    }
}

TEST_F(GesturesTest, ATapOnAWallGoesToAFreeCellBesideIt) {
    Place(Player(), {470, 270});
    Step(20);
    const Vec2 wall{516, 276};
    // Were this cell free, the tap would prove nothing about walls.
    ASSERT_FALSE(NavGrid::Active()->IsWalkable(NavGrid::CellAt(wall)));
    TapAt(OnScreen(wall));
    EXPECT_TRUE(NavGrid::Active()->IsWalkable(NavGrid::CellAt(Marker())));
    EXPECT_LE(FlatDistance(Marker(), wall), 16);
}

TEST_F(GesturesTest, ASwipeAcrossStrikesThatWayAndOneUpwardCarries) {
    const CharacterPtr unit = AddUnit(kMiddle - Vec2(10, 0));
    // Forty across and forty up still counts as a strike to the side; the later swipe, ten across
    // and forty up, counts as upward.
    Swipe(kAside, {-40, 40});
    Step(60);
    EXPECT_TRUE(Player()->state.facingLeft && unit->state.IsDead());

    Swipe(kAside, {10, 40});
    Step(90);
    EXPECT_EQ(Player()->state.GetLinkedCharacter(), unit);
    // Downward lets go of the body again.
    Swipe(kAside, {0, -40});
    Step(90);
    EXPECT_EQ(Player()->state.GetLinkedCharacter(), nullptr);
    EXPECT_LT(FlatDistance(PlayerAt(), kMiddle), 1) << "none of them was a tap";
}

TEST_F(GesturesTest, ASwipeBreaksOffAWalk) {
    TapAt({600, 200});
    Step(30);
    Swipe(kAside, {40, 0});
    EXPECT_TRUE(Player()->IsCurrentAnimation(CharacterAnimation::Swing));
    const Vec2 stopped = PlayerAt();
    // Long enough to show a walk that was merely held up by the swing and then went on.
    Step(90);
    EXPECT_LT(FlatDistance(PlayerAt(), stopped), 1);
}

TEST_F(GesturesTest, AHoldOnThePlayerInteractsAndNeverBecomesASwipeOrATap) {
    Down(OnScreen(PlayerAt()));
    Step(5);
    EXPECT_TRUE(Player()->IsCurrentAnimation(CharacterAnimation::Interact));
    // The finger leaves the player while still down, a jump that could pass for a swipe had the
    // hold not claimed it.
    Move(kAside);
    Step(5);
    EXPECT_TRUE(Player()->IsCurrentAnimation(CharacterAnimation::Interact));
    Up(kAside);
    Step(30);
    EXPECT_TRUE(Player()->IsCurrentAnimation(CharacterAnimation::Idle));
    EXPECT_EQ(PlayerAt(), kMiddle);
}

TEST_F(GesturesTest, ATouchWhoseEndIsLostLeavesNothingBehind) {
    Down(kAside);
    Move(kAside + Vec2(40, 0));
    // The swipe is carried onto a HUD button and lifted there: the strike must end, and Pause must
    // not take the lift for a click.
    Move(At("Pause"));
    Up(At("Pause"));
    Step();
    EXPECT_FALSE(TouchInputState::IsAttack() || LevelSession::Instance().paused);

    Down(kAside);
    Move(kAside + Vec2(40, 0));
    // Makes sure that there is a strike for the cancelled touch to end.
    ASSERT_TRUE(TouchInputState::IsAttack());
    Input::Push(TouchEvent{0, TouchPhase::Canceled, kAside});
    Step(2);
    EXPECT_FALSE(TouchInputState::IsAttack()) << "still striking";

    Down(OnScreen(PlayerAt()));
    Step(5);
    // A cancelled hold must free the finger, or the tap that follows with the same one would be
    // lost.
    Input::Push(TouchEvent{0, TouchPhase::Canceled, OnScreen(PlayerAt())});
    Step(30);
    TapAt(OnScreen(kMiddle + Vec2(60, 0)));
    Step(60);
    EXPECT_GT(PlayerAt().x, kMiddle.x + 20) << "the next tap went unheard";
}

TEST_F(GesturesTest, PinchingZoomsWithinItsLimitsAndMovesNobody) {
    // Accepts 2 to about 2.013, since the opening zoom may pass its target by up to one step.
    EXPECT_NEAR(Zoom(), 2 + kZoomStep / 2, kZoomStep / 2);
    // The gap grows by 12 a frame, from 200 to 500, which is more than enough to reach the upper
    // limit of 3.
    Lift(Drag({-6, 0}, {6, 0}, 25));
    EXPECT_NEAR(Zoom(), 3, 0.001);
    // Narrows the gap only from 200 to 140, so the zoom must stop somewhere between its limits.
    Lift(Drag({6, 0}, {-6, 0}, 5));
    EXPECT_TRUE(Zoom() > 1.5F && Zoom() < 2.5F) << Zoom();
    // Closes the gap from 200 to 8, just before the fingers would cross, and the zoom ends at 1,
    // with the whole level in view.
    Lift(Drag({12, 0}, {-12, 0}, 8));
    EXPECT_EQ(TouchCamera::GetView(), (Rect{0, 0, kViewWidth, kViewHeight}));
    EXPECT_EQ(PlayerAt(), kMiddle);
}

TEST_F(GesturesTest, TwoFingersPanAsFarAsTheLevelsEdgeUntilTheyLift) {
    const auto fingers = Drag({5, -5}, {5, -5}, 20);
    Step(10);
    // The fingers go 100 right and 100 down. The centre moves the full 100 sideways, from 320 to
    // 220, but only 90 upward, from 180 to 270, where a view 180 high meets the top of a level 360
    // high.
    EXPECT_LT(FlatDistance(TouchCamera::GetView().Centre(), {220, 270}), 1);
    Lift(fingers);
    EXPECT_EQ(TouchCamera::GetView().Centre(), kMiddle);
    EXPECT_EQ(PlayerAt(), kMiddle);
}

TEST_F(GesturesTest, APanThatOnlyTheSecondFingerBeginsLeavesTheViewInPlace) {
    // The second finger's 18 are enough to make the gesture a pan, yet the centre must stay
    // exactly where it was.
    const auto fingers = Drag({0, 0}, {0, -6}, 3);
    EXPECT_EQ(CameraZoom::GetGesture(), CameraZoom::Gesture::Pan);
    EXPECT_EQ(TouchCamera::GetView().Centre(), kMiddle);
    Lift(fingers);
}

TEST_F(GesturesTest, AScriptPansWithBothFingersInEachFrame) {
    std::string script = "touch 0 down 220 240 0\ntouch 1 down 420 240\n";
    // Repeats the drag of the pan test above, step for step, so the view must end at the same
    // centre.
    for (int frame = 1; frame <= 20; ++frame) {
        script += fmt::format("touch 0 move {} {} 0\ntouch 1 move {} {}\n", 220 + 5 * frame, 240 - 5 * frame,
                              420 + 5 * frame, 240 - 5 * frame);
    }
    Play(script + "wait 10");
    EXPECT_LT(FlatDistance(TouchCamera::GetView().Centre(), {220, 270}), 1);
}

TEST_F(GesturesTest, APanThatTurnsIntoAPinchZoomsOnThePlayer) {
    const auto fingers = Drag({5, -5}, {5, -5}, 20);
    // One finger moving alone widens the gap from 200 to 210, which makes a pinch of the pan and
    // brings the view back to the player.
    Move(fingers[1] + Vec2(10, 0), 1);
    EXPECT_EQ(TouchCamera::GetView().Centre(), kMiddle);
}

TEST_F(GesturesTest, ALostBannerShowsTheWholeLevelFromAnyCloseView) {
    // Up to a corner of the level, where the close view is far from the middle.
    Place(Player(), {40, 40});
    Step(30);
    ASSERT_LT(TouchCamera::GetView().Centre().x, 200);
    LevelSession::Instance().LoseLevel();
    const auto landed = [] {
        const std::vector<Ref<LetterBanner>> banners = Scene::FindComponents<LetterBanner>();
        // There may be no banner yet, so the list is checked before its first entry is used. An
        // active title is taken as the sign that the banner has landed.
        return !banners.empty() && banners[0]->Object().FindChild("Title")->ActiveSelf();
    };
    ASSERT_TRUE(StepUntil(landed, 300));
    Step(30);
    EXPECT_EQ(TouchCamera::GetView(), (Rect{0, 0, kViewWidth, kViewHeight}));
}

TEST_F(GesturesTest, TheCloseUpLevelKeepsItsOneViewAndTapsStillLand) {
    // The set-up has already started the arena, and this test needs another level.
    Relaunch();
    StartLevel(level_ids::kCloseUp);
    Step(80);
    Lift(Drag({-6, 0}, {6, 0}, 20));
    EXPECT_EQ(TouchCamera::GetView(), (Rect{160, 90, 320, 180}));
    TapAt({300, 240});
    // The view shows the level at twice its size, so the touch lies 150, 120 into it: 160 + 150 =
    // 310 and 90 + 120 = 210.
    EXPECT_EQ(Marker(), Vec2(310, 210));
}

}  // namespace
