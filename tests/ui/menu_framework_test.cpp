/*
 * Drives menus with simulated keys, pad, stick and touches, then checks the highlight, the
 * recorded presses, the current screen and the overlay. The list tests build a page from the
 * prefab that the fixture registers, open it with its first item lit, and read back what the page
 * noted. The screen tests work through ScreenManager instead. Input that a test pushes itself is
 * followed by Step, so that frames pass before the result is read.
 */
#include "foundation/scheduler.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "support/menu_test.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/paged_list_screen.h"
#include "ui/framework/transition_overlay.h"

namespace {

/// Four items, on entry objects whose numbers have a gap, with one more beyond the last number that counts.
class GappedPage final : public MenuPage {
public:
    GappedPage() : MenuPage("gapped") {}

    std::vector<int> pressed;
    std::vector<int> selections;

private:
    void BuildItems() override {
        // Each callback copies its own `i`, since the loop variable is gone by the time an item is
        // pressed.
        for (int i = 0; i < 5; ++i) AddItem({this, [this, i] { pressed.push_back(i); }});
    }
    void OnSelectionChanged(int index) override { selections.push_back(index); }
};

class MenuFrameworkTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StartWithProgress(1);
        // The repeated items sit at heights 300, 270 and 240, above the other two, so a list index
        // also runs down the screen. The content must be in place before a page is built from it.
        SetContent("prefabs/pages/gapped", R"(
children:
  List:
    children:
      Items:
        children:
          Item$i: {repeat: 3, at: [320, 300], step: [0, -30], extends: ui/item}
          Item7: {at: [320, 200], extends: ui/item}
          Item26: {at: [320, 100], extends: ui/item}
)");
    }

    static void Open(GappedPage& page) {
        page.Build(10);
        page.ShowAnimated();
        page.Focus();
        page.HighlightFirstUsable();
    }
};

TEST_F(MenuFrameworkTest, NavigationSkipsUnusableItemsAndOnlyWrapsPastThem) {
    GappedPage page;
    Open(page);
    EXPECT_EQ(Item(3)->GetName(), "Item7");
    // The fifth callback finds no usable entry: Item26 exists in the prefab but is not taken up.
    EXPECT_FALSE(Item(4)->IsAvailable());
    Item(1)->SetAvailable(false);

    Press(Key::Up);
    EXPECT_EQ(Highlighted(), 0);
    Press(Key::Down);
    Press(Key::D);
    EXPECT_EQ(Highlighted(), 3);
    // From 3 the next item, 4, is unusable, so the highlight passes it and wraps to 0. Up from 0
    // did not wrap.
    Press(Key::S);
    EXPECT_EQ(Highlighted(), 0);
    // Three entries, though the highlight has stood on 0, 2, 3 and 0 again: this is not a plain
    // list of the places visited.
    EXPECT_THAT(page.selections, testing::ElementsAre(0, 2, 3));

    page.SetHorizontal();
    // A horizontal page ignores Down; had it moved, Space would have pressed 2 instead of 0.
    Press(Key::Down);
    Press(Key::Space);
    EXPECT_THAT(page.pressed, testing::ElementsAre(0));
}

TEST_F(MenuFrameworkTest, AHeldPadDirectionMovesOnce) {
    GappedPage page;
    Open(page);
    Press(PadControl::DPadDown);
    EXPECT_EQ(Highlighted(), 1);

    // Easing the stick to -0.3 does not count as letting go, so the second -1.0 stays on 2. Only
    // after 0 does a push move on to 3.
    for (const auto& [y, expected] : {std::pair{-1.0F, 2}, {-0.3F, 2}, {-1.0F, 2}, {0.0F, 2}, {-1.0F, 3}}) {
        Input::PushLeftStick({0, y});
        Step(5);
        EXPECT_EQ(Highlighted(), expected) << y;
    }
}

TEST_F(MenuFrameworkTest, ATapCountsWhileAnotherItemIsHighlightedButNotWhenItSlidesOff) {
    GappedPage page;
    Open(page);
    Tap(Item(2));
    EXPECT_THAT(page.pressed, testing::ElementsAre(2));

    Input::Push(TouchEvent{0, TouchPhase::Began, CentreOf(Item(1))});
    Step(3);
    Input::Push(TouchEvent{0, TouchPhase::Ended, CentreOf(Item(0))});
    Step(3);
    EXPECT_THAT(page.pressed, testing::ElementsAre(2));
}

TEST_F(MenuFrameworkTest, AnItemThatAFingerLeavesAndComesBackToKeepsALook) {
    GappedPage page;
    Open(page);
    Input::Push(TouchEvent{0, TouchPhase::Began, CentreOf(Item(1))});
    Step(3);
    // Leaving the item gives up the press for good: the finger lifts over item 1 again, yet only
    // the later tap on 3 is recorded.
    Input::Push(TouchEvent{0, TouchPhase::Moved, CentreOf(Item(2))});
    Step(3);
    Input::Push(TouchEvent{0, TouchPhase::Ended, CentreOf(Item(1))});
    Step(3);
    Tap(Item(3));
    EXPECT_THAT(page.pressed, testing::ElementsAre(3));
    std::vector<std::string> looks;
    for (const Ref<GameObject>& look : Item(1)->GetRoot()->FindChild("Looks")->Children()) {
        if (look->ActiveSelf()) looks.push_back(look->Name());
    }
    EXPECT_THAT(looks, testing::ElementsAre("Normal"));
}

TEST_F(MenuFrameworkTest, TheSwitchHappensBehindTheOverlayAndRequestsMeanwhileAreDropped) {
    ScreenManager::Show(ScreenType::MainMenu, Transition::Animated);
    Step(12);
    EXPECT_EQ(ScreenManager::GetCurrentType(), ScreenType::Title);
    // Asked for one step before the switch, this is dropped rather than queued: step 13 brings the
    // main menu, which is still current 100 steps later.
    ScreenManager::Show(ScreenType::LevelSelect, Transition::Animated);
    Step(1);
    EXPECT_EQ(ScreenManager::GetCurrentType(), ScreenType::MainMenu);
    Step(16);
    EXPECT_TRUE(ScreenManager::IsOverlayVisible());
    Step(2);
    EXPECT_EQ(PageName(), "main_menu");

    Step(100);
    EXPECT_EQ(ScreenManager::GetCurrentType(), ScreenType::MainMenu);
    ScreenManager::Back(Transition::Animated);
    AwaitScreen(ScreenType::Title);
}

TEST_F(MenuFrameworkTest, TheOverlayWaitsForAScreenThatIsNotReady) {
    const Ref<MenuDialog> menu = ScreenManager::GetScreen(ScreenType::MainMenu);
    menu->SetReady(false);
    ScreenManager::Show(ScreenType::MainMenu, Transition::Animated);
    // Far longer than the transition above, which was through within 131 steps, so only the
    // unready screen can be holding the overlay.
    Step(300);
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_TRUE(ScreenManager::IsOverlayVisible());
    menu->SetReady(true);
    AwaitScreen(ScreenType::MainMenu);

    // Covered by hand, the overlay has no transition to lift it and stays until Uncover.
    ScreenManager::GetOverlay()->Cover();
    Step(100);
    EXPECT_TRUE(ScreenManager::IsOverlayVisible());
    ScreenManager::GetOverlay()->Uncover();
    AwaitScreen(ScreenType::MainMenu);
}

TEST_F(MenuFrameworkTest, ScreensAndFocusGoWithTheirSceneEvenInMidTransition) {
    ScreenManager::Show(ScreenType::MainMenu, Transition::Animated);
    // Too early for the switch, which the overlay test sees at step 13, so Title is still current
    // when its scene goes.
    Step(5);
    SetContent("scenes/nothing", "children: {SceneRoot: {}}");
    Scene::Load("nothing");
    Step(2);
    Scheduler::Init();
    Step(60);
    EXPECT_FALSE(ScreenManager::GetScreen(ScreenType::Title));
    EXPECT_EQ(PageName(), "none");
    // The type outlasts the screen object, so a current type does not prove that a screen exists.
    EXPECT_EQ(ScreenManager::GetCurrentType(), ScreenType::Title);
}

TEST_F(MenuFrameworkTest, ADialogRunsItsShownActionOnce) {
    PagedListScreen list;
    list.Build(5);
    int shown = 0;
    // The action is spent by the first showing; the second finds nothing to run. No Step is needed
    // for it.
    list.AddOnShown([&shown] { ++shown; });
    for (int i = 0; i < 2; ++i) {
        list.ShowAnimated();
        list.Close();
    }
    EXPECT_EQ(shown, 1);
    // The number given to Build becomes the root's depth.
    EXPECT_EQ(list.GetRoot()->Position().z, 5);
    EXPECT_EQ(list.GetRoot()->FindChild("Row")->LocalPosition().x, -308);
}

}  // namespace
