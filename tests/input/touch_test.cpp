/*
 * Checks touch input in two parts. The picking tests feed touch and mouse events to registered tap
 * targets and compare the callbacks heard, in order, as one string. The control scheme tests cover
 * which scheme is loaded or stored, and which source wins when touch, stick and keys disagree.
 */
#include "input/player/player_input.h"
#include "input/touch/control_scheme_prefs.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/picking_target.h"
#include "input/touch/touch_input_state.h"
#include "input/touch/touch_picking.h"
#include "platform/input/input.h"
#include "platform/services/key_value_store.h"
#include "support/game_test.h"

namespace {

using enum TouchPhase;

constexpr Vec2 kOn{100, 100};
constexpr Vec2 kOff{300, 300};

class PickingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        button = Spawn("{at: [100, 100], BoxCollider: {size: [40, 20]}}");
        tap = std::make_unique<TapTarget>(button);
        tap->onStarted = [&](const GestureEvent&) { heard += "started "; };
        tap->onCompleted = [&](const GestureEvent&) { heard += "completed "; };
        tap->onCancelled = [&](const GestureEvent&) { heard += "cancelled "; };
        TouchPicking::Init();
        TouchPicking::Register(*tap);
    }

    // Gives each event a frame of its own and adds one at the end, then returns what was heard and
    // empties the log, so each expectation sees only its own events.
    std::string Hear(const std::vector<InputEvent>& events) {
        for (const InputEvent& event : events) {
            Input::Push(event);
            Step();
        }
        Step();
        return std::exchange(heard, {});
    }

    // The move comes first because the button events carry no position here; without it the click
    // would have no known place.
    std::string Click() { return Hear({MouseMoveEvent{kOn}, MouseButtonEvent{}, MouseButtonEvent{.down = false}}); }

    Ref<GameObject> button;
    std::unique_ptr<TapTarget> tap;
    std::string heard;
};

TEST_F(PickingTest, ATapMustBeginOnTheObjectAndCompletesOnlyThere) {
    EXPECT_EQ(Hear({TouchEvent{0, Began, kOn}, TouchEvent{0, Ended, kOn}}), "started completed ");
    EXPECT_EQ(Hear({TouchEvent{0, Began, kOn}, TouchEvent{0, Ended, kOff}}), "started cancelled ");
    // A finger that lands elsewhere and slides onto the object before lifting triggers nothing,
    // not even a cancel.
    EXPECT_EQ(Hear({TouchEvent{0, Began, kOff}, TouchEvent{0, Ended, kOn}}), "");
    EXPECT_EQ(Click(), "started completed ");
    // The third finger is not delivered.
    EXPECT_EQ(Hear({TouchEvent{0, Began, kOff}, TouchEvent{1, Began, kOff}, TouchEvent{2, Began, kOn}}), "");
}

TEST_F(PickingTest, ACoveredOrDestroyedObjectIsNotTapped) {
    // The cover has the same place and size but a z of -1, which puts it in front, so it takes the
    // click.
    const Ref<GameObject> cover = Spawn("{at: [100, 100, -1], BoxCollider: {size: [40, 20]}}");
    EXPECT_EQ(Click(), "");
    cover->DestroyImmediate();
    // The tap target outlives its object and stays registered, so picking has to cope with a
    // target whose object is gone.
    button->DestroyImmediate();
    EXPECT_EQ(Click(), "");
}

TEST_F(PickingTest, ATapThatClosesItsPageOrOpensAnotherLeavesTheOtherWidgetsTheirTouch) {
    // The first widget's page closes on its tap and the next page brings a handful of its own widgets.
    TapTarget closing(button);
    std::vector<std::unique_ptr<TapTarget>> nextPage;
    // Changes the set of registered targets from inside a callback, by removing the target being
    // served and adding sixteen others. Delivery must neither skip the remaining target nor reach
    // the new ones with the same touch.
    closing.onCompleted = [&](const GestureEvent&) {
        TouchPicking::Unregister(closing);
        for (int i = 0; i < 16; ++i) {
            nextPage.push_back(std::make_unique<TapTarget>(button));
            nextPage.back()->onStarted = [&](const GestureEvent&) { heard += "next page "; };
            TouchPicking::Register(*nextPage.back());
        }
    };
    // Registering tap again puts it after closing, so that it is still waiting for its turn when
    // closing removes itself.
    TouchPicking::Unregister(*tap);
    TouchPicking::Register(closing);
    TouchPicking::Register(*tap);
    EXPECT_EQ(Hear({TouchEvent{0, Began, kOn}, TouchEvent{0, Ended, kOn}}), "started completed ");
    EXPECT_EQ(nextPage.size(), 16U);
    // Callbacks follow the order of registration: tap first, then the sixteen new targets. These
    // have no completion callback, so "completed " is heard once.
    std::string pageOpen = "started ";
    for (int i = 0; i < 16; ++i) pageOpen += "next page ";
    EXPECT_EQ(Hear({TouchEvent{0, Began, kOn}, TouchEvent{0, Ended, kOn}}), pageOpen + "completed ")
        << "the new page answers from the next touch on";
}

class ControlSchemeTest : public GameTest {};

TEST_F(ControlSchemeTest, LoadingPrefersAPadThenTheStoredChoiceThenTheStick) {
    using enum ControlScheme;
    // A stored "Gamepad" without a pad and an unknown name both fall back to the stick, while an
    // attached pad beats a stored TapToMove.
    const std::tuple<std::string, bool, ControlScheme> cases[] = {
        {"", false, VirtualStick},          {"TapToMove", false, TapToMove}, {"Gamepad", false, VirtualStick},
        {"Telepathy", false, VirtualStick}, {"TapToMove", true, Gamepad},
    };
    for (const auto& [stored, pad, expected] : cases) {
        // An empty string means that nothing is stored. That case has to come first, because the
        // loop never clears what earlier cases wrote.
        if (!stored.empty()) KeyValueStore::GetInstance().SetString("ControlScheme", stored);
        Input::Push(PadPlugEvent{pad});
        Step();
        ControlSchemePrefs::Load();
        EXPECT_EQ(MobileSettings::GetControlScheme(), expected) << stored;
    }
}

TEST_F(ControlSchemeTest, APadIsStoredWhenItComesAndGoesAndNotInBetween) {
    KeyValueStore& store = KeyValueStore::GetInstance();
    Input::Push(PadPlugEvent{true});
    Step();
    // Called for its side effect: asking about movement is what notices the pad and stores the
    // scheme. After the key is deleted, a second call with the pad unchanged must not write it
    // again.
    PlayerInput::IsMoving();
    EXPECT_EQ(store.GetString("ControlScheme"), "Gamepad");

    store.DeleteKey("ControlScheme");
    PlayerInput::IsMoving();
    EXPECT_FALSE(store.HasKey("ControlScheme"));

    Input::Push(PadPlugEvent{false});
    Step();
    PlayerInput::IsMoving();
    EXPECT_EQ(store.GetString("ControlScheme"), "VirtualStick");
}

TEST_F(ControlSchemeTest, TouchOverridesTheStickWhichOverridesTheKeys) {
    Input::Push(KeyEvent{Key::D});
    Input::Push(KeyEvent{Key::W});
    Input::Push(PadEvent{PadControl::LeftStickLeft});
    Step();
    // D asks for 1 and the stick for -1, and the stick wins. It says nothing about the vertical
    // axis, so W still supplies 1 there.
    EXPECT_EQ(Vec2(PlayerInput::GetHorizontal(), PlayerInput::GetVertical()), Vec2(-1, 1));

    TouchInputState::SetMoveDirection({0, -5});
    TouchInputState::Set({.attack = true, .modifier = true});
    // The axes are decided separately: touch has 0 for horizontal, which leaves the stick's -1,
    // and its -5 for vertical overrides W and is limited to -1.
    EXPECT_EQ(Vec2(PlayerInput::GetHorizontal(), PlayerInput::GetVertical()), Vec2(-1, -1));
    TouchInputState::Reset();
    EXPECT_EQ(PlayerInput::GetVertical(), 1);
    EXPECT_TRUE(PlayerInput::IsModifierHeld() && !PlayerInput::IsAttackPressed());
}

}  // namespace
