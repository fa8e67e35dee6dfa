#include <fmt/core.h>

#include "foundation/localized_text.h"
#include "input/touch/mobile_settings.h"
#include "menus/pages/options/controls_pages.h"
#include "objects/base/usable_object.h"
#include "platform/input/input.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "platform/scene/scene.h"
#include "platform/services/dialogs.h"
#include "session/level_ids.h"
#include "session/level_session.h"
#include "support/menu_test.h"
#include "touch/fingers.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

namespace {

/// The touch edition with a pad taken up: every screen must be worked, and read, with the pad alone. Each case is
/// looked at with the pad and, as its twin, without one.
class TouchPadTest : public WithFingers<MenuTest>, public testing::WithParamInterface<bool> {
protected:
    bool Pad() const { return GetParam(); }
    /// Once the game has started, which forgets what was plugged in before.
    void TakeUpThePad() {
        if (!Pad()) return;
        Input::Push(PadPlugEvent{.attached = true, .name = "Pad"});
        Step(30);
    }

    /// By a tap on the map's way back, after the pad is taken up.
    void OpenTheHubOverTheMap() {
        StartAtMap(level_ids::kLast);
        AwaitScreen(ScreenType::LevelSelect);
        TakeUpThePad();
        Tap(Vec2(GameObject::Find("BackButton")->Position()));
        Step(30);
    }

    static MenuPage& Question() { return *ScreenManager::GetScreen(ScreenType::StartupScheme).As<MenuPage>(); }
    static bool Asked() { return Question().IsVisible(); }
    static bool Shown(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }
    /// The glyph that the object shows, or nothing when it is hidden.
    static std::string GlyphOf(const Ref<GameObject>& object) {
        return Shown(object) ? std::string(object->GetComponent<SpriteAnimator>()->CurrentClipName()) : "";
    }
};

TEST_P(TouchPadTest, HowToMoveIsAnsweredWithThePad) {
    StartLevel(level_ids::kTutorial);
    AwaitScreen(ScreenType::StartupScheme);
    TakeUpThePad();
    const std::vector<MenuItem*>& answers = Question().GetItems();
    const Ref<GameObject> footer = Question().GetRoot()->FindPath("List/Footer");
    // A finger lights what it touches: nothing is lit for it, and no button is named.
    EXPECT_EQ(answers[0]->IsHighlighted(), Pad());
    EXPECT_EQ(GlyphOf(footer->FindPath("Confirm/Icon")), Pad() ? "PadConfirm" : "");
    EXPECT_FALSE(footer->FindPath("Back")) << "the question has no way back to offer";
    if (!Pad()) return;

    // Start would pause the level behind the question.
    Press(PadControl::Start);
    Step(30);
    EXPECT_FALSE(LevelSession::Instance().paused);
    EXPECT_FALSE(ScreenManager::GetScreen(ScreenType::Pause)->IsVisible());
    ASSERT_TRUE(Asked());
    Press(PadControl::DPadRight);
    EXPECT_TRUE(answers[1]->IsHighlighted());
    EXPECT_FALSE(answers[0]->IsHighlighted());
    Press(PadControl::Action1);
    ASSERT_TRUE(StepUntil([] { return !Asked(); }, 120)) << "A does not answer";
    EXPECT_FALSE(MenuInputFocus::Instance().HasTarget()) << "the level reads the pad again";
    EXPECT_FALSE(LevelSession::Instance().paused);
}

// The lesson up as the tutorial opens, and the manual beside it; the later lessons' glyphs are looked at by the
// layout sweep as each comes up.
TEST_P(TouchPadTest, TheLessonsShowThePadsButtons) {
    // In hand as the level is built.
    if (Pad()) Input::Push(PadPlugEvent{.attached = true, .name = "Pad"});
    StartLevel(level_ids::kTutorial);
    AwaitScreen(ScreenType::StartupScheme);
    ASSERT_EQ(MenuInputFocus::IsPadActive(), Pad());
    Tap(Question().GetItems().at(0));
    ASSERT_TRUE(StepUntil([] { return !Asked(); }, 120));
    Step(30);
    const Ref<GameObject> layout = GameObject::Find("Layout");
    const std::vector<std::pair<std::string_view, std::string_view>> slots{
        {"TutorialStep1/Hint/Panel/Icon", "PadMove"}, {"Manual/CarryGlyph", "PadCarry"}, {"Manual/RunGlyph", "PadRun"}};
    for (const auto& [path, glyph] : slots) {
        const Ref<GameObject> slot = layout->FindPath(path);
        ASSERT_TRUE(slot) << path;
        EXPECT_EQ(GlyphOf(slot), Pad() ? glyph : "") << path;
    }
}

TEST_P(TouchPadTest, AMessageAsksForWhatClosesIt) {
    StartAtMap(level_ids::kLast);
    TakeUpThePad();
    Service<Dialogs>().ShowMessage("Not saved", "The disk is full");
    Step(2);
    const std::string wanted = Caption(Pad() ? "dialog.pad" : "dialog.tap");
    EXPECT_TRUE(std::ranges::any_of(Scene::FindComponents<Text>(),
                                    [&](const Ref<Text>& text) { return text->GetText() == wanted; }))
        << "no " << wanted;
    if (!Pad()) return;
    Press(PadControl::Action1);
    EXPECT_FALSE(Service<Dialogs>().IsOpen());
}

/// The sign that tells how to strike, read up close in the arena.
class TouchPadSignTest : public TouchArenaTest, public testing::WithParamInterface<bool> {};

// The pad is taken up once the sign is in place, so the button it shows is the one in hand now, not at the start.
TEST_P(TouchPadSignTest, TheHelpPointShowsThePadsButton) {
    StartWith(ControlScheme::VirtualStick);
    const Ref<UsableObject> sign = AddObject("help_point", ObjectType::ControlHintSign, kMiddle + Vec2(0, 8));
    if (GetParam()) {
        Input::Push(PadPlugEvent{.attached = true, .name = "Pad"});
        Step(30);
    }
    Scan();
    ASSERT_TRUE(Shows(sign, "Active"));
    EXPECT_EQ(Shows(sign, "IconHolder"), GetParam());
    EXPECT_EQ(Shows(sign, "Active/Stick"), !GetParam()) << "the stick's button stands in for a pad's";
    if (!GetParam()) return;
    const Ref<GameObject> icon = sign->Object().FindPath("IconHolder/Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetComponent<SpriteAnimator>()->CurrentClipName(), "PadStrike");
}

TEST_P(TouchPadTest, TheMapsWayBackIsTheBackButton) {
    StartAtMap(level_ids::kLast);
    AwaitScreen(ScreenType::LevelSelect);
    TakeUpThePad();
    const Ref<GameObject> button = GameObject::Find("BackButton");
    ASSERT_TRUE(Shown(button));
    EXPECT_EQ(GlyphOf(button->FindChild("Icon")), Pad() ? "PadBack" : "");
    if (!Pad()) return;
    Press(PadControl::Action2);
    Step(30);
    EXPECT_EQ(PageName(), "touch_options");
}

// A pad picked up while a screen is open brings its buttons to the prompts at once, as on the desktop; put down, it
// takes them away again.
TEST_P(TouchPadTest, ThePromptsFollowAPadTakenUpOnAScreen) {
    StartAtMap(level_ids::kLast);
    AwaitScreen(ScreenType::LevelSelect);
    const Ref<GameObject> glyph = GameObject::Find("BackButton")->FindChild("Icon");
    ASSERT_EQ(GlyphOf(glyph), "");
    if (!Pad()) return;
    TakeUpThePad();
    EXPECT_EQ(GlyphOf(glyph), "PadBack");
    Input::Push(PadPlugEvent{.attached = false});
    Step(30);
    EXPECT_EQ(GlyphOf(glyph), "");
}

// The page opens with nothing lit, as on a touch screen it should; while confirm would press nothing, or a volume row
// that has no press of its own, the pad's footer does not offer it. Its back button does what the footer says.
TEST_P(TouchPadTest, TheSoundPagesFooterOffersOnlyWhatThePadCanDo) {
    OpenTheHubOverTheMap();
    ASSERT_EQ(PageName(), "touch_options");
    Tap(Item(0));
    Step(30);
    ASSERT_EQ(PageName(), "touch_sound");
    EXPECT_EQ(Highlighted(), -1);
    const Ref<GameObject> footer = GameObject::Find("touch_sound")->FindPath("List/Footer");
    ASSERT_TRUE(footer);
    EXPECT_EQ(GlyphOf(footer->FindPath("Confirm/Icon")), "") << "confirm would press nothing";
    if (!Pad()) return;
    EXPECT_EQ(GlyphOf(footer->FindPath("Back/Icon")), "PadBack");
    Press(PadControl::DPadDown);
    Step(2);
    EXPECT_GE(Highlighted(), 0) << "the pad lights a row";
    // A lit row's list of values is open: the first B closes it, the second leaves the page.
    for (int press = 0; press < 2 && PageName() == "touch_sound"; ++press) {
        Press(PadControl::Action2);
        Step(30);
    }
    EXPECT_EQ(PageName(), "touch_options");
}

// The options hub and the pages it opens show nothing lit: the pad's first move lights the first row, and goes on
// from there, rather than passing over a row that was never shown lit.
TEST_P(TouchPadTest, ThePadsFirstMoveLightsTheFirstRowOfAPageShownUnlit) {
    OpenTheHubOverTheMap();
    ASSERT_EQ(PageName(), "touch_options");
    EXPECT_EQ(Highlighted(), -1);
    if (!Pad()) return;
    struct Row {
        int item;
        PadControl move;
    };
    // The hub itself, either way, then its settings, language and recording pages, each reached by a tap. The last
    // has no way back for B, as the hub has none.
    std::vector<std::string> pages;
    for (const Row row : {Row{-1, PadControl::DPadDown}, Row{-1, PadControl::DPadUp}, Row{0, PadControl::DPadDown},
                          Row{2, PadControl::DPadDown}, Row{4, PadControl::DPadDown}}) {
        if (row.item >= 0) {
            Tap(Item(row.item));
            Step(30);
        } else {
            Page().ResetSelection();
        }
        const std::string page = pages.emplace_back(PageName());
        ASSERT_EQ(Highlighted(), -1) << page;
        Press(row.move);
        Step(2);
        EXPECT_EQ(Highlighted(), 0) << page << ": the first move lights the first row";
        Press(PadControl::DPadDown);
        Step(2);
        EXPECT_EQ(Highlighted(), 1) << page << ": the next goes on from it";
        for (int press = 0; press < 2 && row.item >= 0 && Page().GetBackItem(); ++press) {
            Press(PadControl::Action2);
            Step(30);
        }
    }
    EXPECT_THAT(pages, testing::ElementsAre("touch_options", "touch_options", "touch_sound", "touch_language",
                                            "touch_recording"));
}

// The pause over a level: for a pad its first item is lit, so that A presses it, and the sheet beside it shows the
// pad's controls, whether the pad opened the pause or was taken up while it showed. A finger is shown the touch
// controls and nothing lit.
TEST_P(TouchPadTest, ThePauseLightsResumeAndShowsThePadsControls) {
    StartLevel(2);
    Step(120);
    const Ref<GameObject> legend =
        ScreenManager::Get<MainMenuScreen>()->GetControlsPage().GetRoot()->FindChild("Legend");
    const auto shownPart = [&] {
        std::string parts;
        for (const Ref<GameObject>& part : legend->Children())
            if (part->ActiveSelf()) parts += part->Name() + " ";
        return parts;
    };
    const std::string wanted = (Pad() ? "Gamepad" : NameOf(MobileSettings::GetControlScheme())) + " ";
    TapAt(At("Pause"));
    AwaitScreen(ScreenType::Pause);
    TakeUpThePad();
    EXPECT_EQ(Highlighted(), Pad() ? 0 : -1) << "taken up over the pause";
    EXPECT_EQ(shownPart(), wanted) << "taken up over the pause";
    if (!Pad()) return;

    Press(PadControl::Action1);
    ASSERT_TRUE(StepUntil([] { return !LevelSession::Instance().paused; }, 30)) << "A does not resume";
    Step(30);
    Press(PadControl::Start);
    AwaitScreen(ScreenType::Pause);
    EXPECT_EQ(Highlighted(), 0) << "opened with the pad";
    EXPECT_EQ(shownPart(), wanted) << "opened with the pad";
    // The main page has no way back of its own: the pad's way back resumes.
    Press(PadControl::Back);
    EXPECT_TRUE(StepUntil([] { return !LevelSession::Instance().paused; }, 30)) << "Back does not resume";
}

std::string DeviceName(const testing::TestParamInfo<bool>& run) {
    return run.param ? "WithAPad" : "WithAFinger";
}

INSTANTIATE_TEST_SUITE_P(, TouchPadTest, testing::Bool(), DeviceName);
INSTANTIATE_TEST_SUITE_P(, TouchPadSignTest, testing::Bool(), DeviceName);

}  // namespace
