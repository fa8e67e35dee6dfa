/*
 * Checks the menus' buttons without a level: who hears a click, how the button looks, and what is
 * left once it is disposed of or its screen hidden. The fixture starts the services that the
 * buttons use and spawns one button at kOn. Handlers append to one string, so a single comparison
 * at the end of a test proves the order of the calls and that none came twice.
 */
#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "input/touch/touch_picking.h"
#include "platform/render/sprite.h"
#include "touch/fingers.h"
#include "ui/screens/button_screens.h"
#include "ui/widgets/menu_button_registry.h"
#include "ui/widgets/touch_button.h"

namespace {

constexpr Vec2 kOn{100, 100};
constexpr Vec2 kOff{300, 300};

class MenuButtonsTest : public WithFingers<GameTest> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameObjectUtil::Init();
        Scheduler::Init();
        TouchPicking::Init();
        MenuButtonRegistry::RegisterTick();
        root = Spawn("{extends: ui/button, at: [100, 100], children: {Marker: {}}}");
    }

    std::string_view Look() const { return root->GetComponent<Sprite>()->FrameName(); }
    ObjectCallback Note() {
        // The argument must hold a char; any other type makes the cast throw.
        return [this](const std::any& argument) { heard += std::any_cast<char>(argument); };
    }

    Ref<GameObject> root;
    std::string heard;
};

TEST_F(MenuButtonsTest, AButtonClicksOnceWhenATouchBeginsAndEndsOnIt) {
    MenuButtonRegistry::Create(root, Note(), 'a');
    // Takes the place of the first handler on the same object, so the click is heard as b alone.
    MenuButtonRegistry::Create(root, Note(), 'b');
    Down(kOn);
    EXPECT_EQ(Look(), "plate_lit");
    Up(kOn);
    EXPECT_EQ(Look(), "plate");

    // A touch that begins or ends off the button is no click, so neither of these pairs adds a
    // letter.
    Down(kOn);
    Up(kOff);
    Down(kOff);
    Up(kOn);
    MenuButtonRegistry::SetEnabledFor(root, false);
    TapAt(kOn);
    EXPECT_EQ(Look(), "plate_locked");
    EXPECT_EQ(heard, "b");
}

TEST_F(MenuButtonsTest, ALabelledButtonNeedsAnArgumentAndMayDisposeOfItselfInItsClick) {
    const LabelledMenuButton blank(root, {}, Note(), "Nothing");
    EXPECT_FALSE(root->ActiveSelf());

    LabelledMenuButton once(
        root, 'x',
        [&](const std::any& argument) {
            // Disposes first and then still uses the captures and the argument, so the callback
            // has to outlive the button's disposal until it returns.
            once.Dispose();
            Note()(argument);
        },
        "Once");
    TapAt(kOn);
    TapAt(kOn);
    EXPECT_EQ(heard, "x");
}

TEST_F(MenuButtonsTest, EscapeRunsTheTopBackActionAndLeavesItThere) {
    const auto noting = [this](char letter) { return Callback([this, letter] { heard += letter; }); };
    const auto escape = [this] {
        Input::PushKeyPress(Key::Escape);
        Step(2);
    };
    const Callback a = noting('a'), b = noting('b');
    MenuButtonRegistry::SetBackAction(noting('s'));
    for (const Callback& action : {b, a, b}) MenuButtonRegistry::PushBackAction(action);
    escape();
    escape();
    // Takes out both entries of b, not just the top one: once a is gone too, Escape falls back to
    // s instead of the lower b.
    MenuButtonRegistry::RemoveBackAction(b);
    escape();
    MenuButtonRegistry::RemoveBackAction(a);
    escape();
    EXPECT_EQ(heard, "bbas");
}

TEST_F(MenuButtonsTest, ARadioButtonReportsItsValueGoingOnAndOffButNotForItsGroup) {
    TouchButton radio(root, "Three", 3);
    radio.AddToggledHandler([this](bool on) { heard += on ? "+" : "-"; });
    radio.AddValueHandler([this](int value) { heard += std::to_string(value); });
    TapAt(kOn);
    TapAt(kOn);
    // Setting the group's value or the state from code calls no handler; only the two taps are
    // heard, as +3 and -3.
    radio.SetGroupValue(3);
    radio.SetOn(true);
    EXPECT_TRUE(root->FindChild("Marker")->ActiveSelf());
    radio.Dispose();
    TapAt(kOn);
    EXPECT_EQ(heard, "+3-3");
}

TEST_F(MenuButtonsTest, TheMessageBoxRunsItsCloseActionOnceAndThePanelLeavesNoButtonsBehind) {
    MessageBoxScreen box;
    box.Init(1);
    box.SetOnClose([this] { heard += "closed"; });
    box.ShowAnimated();
    TapAt(box.GetRoot()->FindPath("Frame/Button")->Position());
    // The box has closed already, so a second press must not run the action again.
    box.OnButton({});
    EXPECT_EQ(heard, "closed");
    box.Destroy();

    ButtonPanelDialog panel;
    panel.Init();
    panel.ShowAnimated();
    // Look reads root, so it now tells of the panel's button.
    root = panel.GetRoot()->FindChild("Next");
    Down(root->Position());
    EXPECT_EQ(Look(), "plate_lit");
    panel.HideAnimated();
    // Must find no button to change: one left behind would turn to plate_locked.
    MenuButtonRegistry::SetEnabledFor(root, false);
    EXPECT_EQ(Look(), "plate");
}

}  // namespace
