/*
 * Works the menus by pushing input events and stepping the game, then reads the result back from
 * the page in focus and from the screen manager. A test starts the game first; the input helpers
 * step frames themselves, so a check can follow straight after. The helpers that read the focused
 * page need one to be there, except PageName.
 */
#include "support/menu_test.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "session/profile/save_manager.h"
#include "ui/framework/menu_input_focus.h"

namespace {

constexpr int kAnswerFrames = 12;
constexpr int kLongestChangeFrames = 600;

}  // namespace

void MenuTest::StartWithProgress(int level) {
    PlayerProfile& profile = SaveManager::Instance().GetProfile();
    // Counts from 0, so level 2 unlocks 0, 1 and 2. The profile is filled and saved before the
    // game starts.
    for (int id = 0; id <= level; ++id) profile.UnlockLevel(id);
    profile.SetLevel(level);
    SaveManager::Instance().Save(SaveMode::LocalOnly);
    StartAtTitle();
    Step(2);
}

void MenuTest::StartAtMap(int level) {
    StartWithProgress(level);
    Press(Key::Return);
    AwaitScreen(ScreenType::LevelSelect);
}

void MenuTest::Press(Key key, int times) {
    for (int i = 0; i < times; ++i) {
        Input::PushKeyPress(key);
        Step(kAnswerFrames);
    }
}

void MenuTest::Press(PadControl control, int times) {
    // Held for a while, as a thumb would.
    for (int i = 0; i < times; ++i) {
        Input::Push(PadEvent{control, 1});
        // Two halves of 6 frames, so a pad press takes 12 in all, as long as a key press.
        Step(kAnswerFrames / 2);
        Input::Push(PadEvent{control, 0});
        Step(kAnswerFrames / 2);
    }
}

void MenuTest::Click(Vec2 position) {
    Input::PushClick(position);
    Step(kAnswerFrames);
}

void MenuTest::Hover(Vec2 position) {
    Input::Push(MouseMoveEvent{position});
    Step(kAnswerFrames);
}

void MenuTest::Tap(Vec2 position) {
    Input::Push(TouchEvent{0, TouchPhase::Began, position});
    Step(4);
    Input::Push(TouchEvent{0, TouchPhase::Ended, position});
    Step(kAnswerFrames);
}

void MenuTest::AwaitScreen(ScreenType type) {
    const auto arrived = [type] {
        const Ref<MenuDialog> screen = ScreenManager::GetScreen(type);
        return screen && screen->IsVisible() && !ScreenManager::IsOverlayVisible();
    };
    // A failed ASSERT leaves only this helper: after a timeout the calling test runs on.
    ASSERT_TRUE(StepUntil(arrived, kLongestChangeFrames)) << "never reached " << NameOf(type);
    Step(2);
}

MenuPage& MenuTest::Page() {
    // Needs a page in focus, since the target is dereferenced as it is.
    return *MenuInputFocus::Instance().GetTarget();
}

std::string MenuTest::PageName() {
    return MenuInputFocus::Instance().HasTarget() ? Page().GetRoot()->Name() : "none";
}

int MenuTest::Highlighted() {
    const std::vector<MenuItem*>& items = Page().GetItems();
    const auto found = std::ranges::find(items, Page().GetHighlightedItem().Get());
    // The place in the page's list, from 0: the third item gives 2.
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

Vec2 MenuTest::CentreOf(const Ref<MenuItem>& item) {
    return item->GetRoot()->GetComponent<BoxCollider>()->Bounds().Centre();
}

std::string MenuTest::TextAt(ScreenType type, std::string_view path) {
    return TextLabel(ScreenManager::GetScreen(type)->GetRoot()->FindPath(path)).GetText();
}
