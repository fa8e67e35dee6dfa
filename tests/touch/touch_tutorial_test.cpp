#include "characters/character_registry.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_hud.h"
#include "session/level_session.h"
#include "support/menu_test.h"
#include "touch/fingers.h"

namespace {

constexpr Vec2 kFirstDummy{320, 170};
constexpr Vec2 kSecondDummy{372, 182};
constexpr Vec2 kBeside{-10, 0};
constexpr Vec2 kPressLever{492, 172};

/// Nothing here but touches.
class TouchTutorialTest : public WithFingers<MenuTest> {
protected:
    void StartFromTheTitle(ControlScheme scheme) {
        StartAtTitle();
        Step(60);
        Tap({320, 180});
        const auto skipButton = [] { return GameObject::Find("Skip"); };
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(skipButton()); }, 600));
        Tap(Vec2(skipButton()->Position()));
        AwaitScreen(ScreenType::StartupScheme);
        Tap(ScreenManager::GetScreen(ScreenType::StartupScheme).As<MenuPage>()->GetItems().at(ToInt(scheme)));
        Step(80);
        ASSERT_EQ(MobileSettings::GetControlScheme(), scheme);
        EXPECT_TRUE(Hud("Actions/Label")->ActiveSelf()) << "the tutorial names the actions button";
    }

    void TapTo(Vec2 goal) {
        for (int taps = 0; taps < 5 && FlatDistance(PlayerAt(), goal) > 10; ++taps) {
            TapAt(OnScreen(TouchCamera::GetView().Grown(-40).Nearest(goal)));
            Step(5);
            ASSERT_TRUE(StepUntil([] { return !TouchInputState::IsWalking(); }, 600));
        }
    }

    void SteerTo(Vec2 goal) {
        const Vec2 stick = At("Stick");
        Down(stick);
        for (int frame = 0; frame < 900 && FlatDistance(PlayerAt(), goal) > 2; ++frame) {
            Move(stick + Normalized(goal - PlayerAt()) * 30.0F);
        }
        Up(stick);
    }

    void ExpectLeft(int targets) {
        Step(90);
        EXPECT_EQ(CharacterRegistry::GetTargetsRemaining(), targets);
    }

    void ExpectWin() {
        EXPECT_TRUE(StepUntil([] { return LevelSession::Instance().GetEndState() == EndState::Won; }, 1500));
        EXPECT_EQ(CameraZoom::GetZoom(), 1);
    }
};

TEST_F(TouchTutorialTest, IsWonWithTapsAndSwipes) {
    ASSERT_NO_FATAL_FAILURE(StartFromTheTitle(ControlScheme::TapToMove));
    TapTo(kFirstDummy + kBeside / 2.0F);
    Swipe({200, 100}, {50, 0});
    ExpectLeft(2);
    TapTo(kSecondDummy + kBeside / 2.0F);
    Swipe({200, 100}, {50, 0});
    ExpectLeft(1);
    TapTo(kPressLever);
    Step(15);
    ASSERT_TRUE(TouchHud::GetUseTarget());
    TapAt(At("UseMarker"));
    ExpectWin();
}

TEST_F(TouchTutorialTest, IsWonWithTheStickAndButtons) {
    ASSERT_NO_FATAL_FAILURE(StartFromTheTitle(ControlScheme::VirtualStick));
    SteerTo(kFirstDummy + kBeside);
    TapAt(At("Strike"));
    ExpectLeft(2);
    SteerTo(kSecondDummy + kBeside);
    TapAt(At("Strike"));
    ExpectLeft(1);
    SteerTo({420, 168});
    SteerTo(kPressLever);
    Step(15);
    TapAt(At("Use"));
    ExpectWin();
}

// Each time the tutorial is built it asks how to move, also when it is played again from the pause menu. The scheme
// chosen before stays in force until the question is answered.
TEST_F(TouchTutorialTest, AsksHowToMoveEachTimeItIsBuilt) {
    ASSERT_NO_FATAL_FAILURE(StartFromTheTitle(ControlScheme::TapToMove));
    TapAt(At("Pause"));
    AwaitScreen(ScreenType::Pause);
    Tap(Item(2));
    EXPECT_TRUE(StepUntil([] { return !LevelSession::Instance().running; }, 10));
    AwaitScreen(ScreenType::StartupScheme);
    ASSERT_TRUE(LevelSession::Instance().running) << "the level is built again under the question";
    EXPECT_EQ(MobileSettings::GetControlScheme(), ControlScheme::TapToMove);

    Tap(ScreenManager::GetScreen(ScreenType::StartupScheme).As<MenuPage>()->GetItems().at(1));
    Step(80);
    EXPECT_FALSE(ScreenManager::GetScreen(ScreenType::StartupScheme)->IsVisible());
    EXPECT_EQ(MobileSettings::GetControlScheme(), ControlScheme::VirtualStick);
    EXPECT_TRUE(Hud("Stick")->ActiveInHierarchy());
}

}  // namespace
