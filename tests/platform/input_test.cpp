/*
 * Checks how queued input is spread over frames, how touches, mouse and pads share one view of it,
 * and how pointer positions and frame counts are worked out. The input tests push a burst of
 * events, then Step and read the state of that one frame. Events that would hide one another are
 * held back for later frames, so the number of Steps before a check matters. The last tests call
 * their helpers directly and need no running engine.
 */
#include "platform/input/input.h"

#include "platform/core/frame_pacer.h"
#include "platform/sdl/letterbox.h"
#include "support/engine_test.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, PressesWithinOneFrameAreEachSeenOnce) {
    for (int press = 0; press < 3; ++press) {
        Input::PushKeyPress(Key::E);
        Input::PushPadPress(PadControl::Action1);
        Input::PushClick({10, 10});
    }
    // Every press should give one frame down and a later one up, so each tally ends at three.
    // Twenty frames leave room for the presses to be played out one after another.
    int keyDowns = 0, keyUps = 0, keyHeld = 0, padDowns = 0, clicks = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        keyDowns += Input::GetKeyDown(Key::E);
        keyUps += Input::GetKeyUp(Key::E);
        keyHeld += Input::GetKey(Key::E);
        padDowns += Input::ActivePad().WasPressed(PadControl::Action1);
        clicks += Input::GetMouseButtonDown();
    }
    EXPECT_THAT((std::vector{keyDowns, keyUps, keyHeld, padDowns, clicks}), testing::Each(3));
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, AClickIsSeenWhereItHappened) {
    Input::PushClick({10, 20});
    // The move is pushed before any frame has run, yet it must wait until both the press and the
    // release have been seen at the click's own place.
    Input::Push(MouseMoveEvent{{300, 300}});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    Step();
    EXPECT_EQ(Input::MousePosition(), Vec2(300, 300));
}

TEST_F(InputTest, AFingerShowsEachPhaseAndOnlyTheFirstWorksThePointer) {
    Input::Push(TouchEvent{0, TouchPhase::Began, {10, 10}});
    Input::Push(TouchEvent{1, TouchPhase::Began, {90, 90}});
    // These moves arrive in the same batch as the touch's start, so they are kept for the next
    // frame. There they are merged into one: from 10 to 15 gives a delta of 5.
    Input::Push(TouchEvent{0, TouchPhase::Moved, {12, 10}});
    Input::Push(TouchEvent{0, TouchPhase::Moved, {15, 10}});
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    EXPECT_TRUE(Input::GetMouseButtonDown());
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Input::Push(TouchEvent{0, TouchPhase::Ended, {15, 10}});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    Step();
    // An ended touch stays listed for the frame that shows Ended and is dropped in the next, so
    // finger 1 moves up to index 0. Use fingerId, not the index, to follow a finger.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, TheMouseCanStandInForAFinger) {
    Input::SetMouseActsAsTouch(true);
    Input::PushClick({30, 40});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
        EXPECT_EQ(Input::GetTouch(0).position, Vec2(30, 40));
        EXPECT_EQ(Input::GetMouseButton(), phase == TouchPhase::Began);
    }
}

TEST_F(InputTest, APadIsActiveUntilTheKeyboardIsUsedOrItIsPulledOut) {
    Input::Push(PadPlugEvent{true, 7});
    Step();
    EXPECT_TRUE(Input::ActivePad().IsAttached());
    // A key press takes the pad out of use although it is still plugged in. Moving its stick
    // brings it back.
    Input::PushKeyPress(Key::E);
    Step(2);
    EXPECT_FALSE(Input::ActivePad().IsAttached());
    Input::PushLeftStick({-1, 0.25F}, 7);
    Step();
    EXPECT_EQ(Input::ActivePad().LeftStick(), Vec2(-1, 0.25F));
    Input::Push(PadPlugEvent{false, 7});
    Step();
    EXPECT_FALSE(Input::ActivePad().IsAttached());
    // Pulling the pad out must also clear the stick, which was last pushed to (-1, 0.25).
    EXPECT_EQ(Input::ActivePad().LeftStick(), Vec2());
}

TEST(KeyNames, FollowSdl) {
    const std::pair<const char*, Key> cases[] = {{"Left Shift", Key::LeftShift},
                                                 {"e", Key::E},
                                                 {"E", Key::E},
                                                 {"7", Key::Digit7},
                                                 {"F5", Key::F5},
                                                 {"Keypad +", Key::KeypadPlus},
                                                 {"Keypad 3", Key::Keypad3},
                                                 {"[", Key::LeftBracket}};
    for (const auto& [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;
    EXPECT_FALSE(KeyFromName("Any"));
    EXPECT_EQ(PadControlFromName("dpup"), PadControl::DPadUp);
}

TEST(Letterbox, MapsThePointerBackPastTheBars) {
    const Letterbox tall(1280, 1000), wide(2000, 720);
    // At 1280 by 1000 the picture is 1280 by 720 with bars of 140, so window y 860 is its bottom
    // edge. Window y runs down and screen y runs up, which makes that 0.
    EXPECT_EQ(tall.ToScreen({0, 860}), Vec2(0, 0));
    // Here the side bars are 360 wide: (1640 - 360) / 2 = 640, and the top of the window is screen
    // y 360.
    EXPECT_EQ(wide.ToScreen({1640, 0}), Vec2(640, 360));
}

TEST(FramePacer, KeepsSixtyFramesASecondOnAnyDisplay) {
    for (const int hertz : {30, 50, 60, 75, 144}) {
        FramePacer pacer;
        int frames = 0;
        // Ten seconds of refreshes are worth 600 frames at any rate: about two for each refresh at
        // 30 hertz, and none for many of them at 144.
        for (int refresh = 0; refresh < 10 * hertz; ++refresh) frames += pacer.FramesDue(1.0 / hertz);
        EXPECT_NEAR(frames, 600, 1) << hertz;
    }
}

TEST(FramePacer, RidesOutWobbleAndDropsAStall) {
    FramePacer pacer;
    for (int refresh = 0; refresh < 100; ++refresh)
        ASSERT_EQ(pacer.FramesDue(1.0 / 60 + (refresh % 2 ? 0.002 : -0.002)), 1);
    // Three seconds are worth 180 frames. Only the capped number is run and the rest is forgotten,
    // so the next call owes nothing.
    EXPECT_EQ(pacer.FramesDue(3), FramePacer::kMostFramesAtOnce);
    EXPECT_EQ(pacer.FramesDue(0), 0);
}

}  // namespace
