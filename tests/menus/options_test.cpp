#include "foundation/game_settings.h"
#include "foundation/scene_changer.h"
#include "input/prompts/control_scheme_manager.h"
#include "input/touch/mobile_settings.h"
#include "menus/dialogs/scene_load_dialog.h"
#include "menus/legend_in_front.h"
#include "menus/pages/options/language_pages.h"
#include "menus/pages/options/sound_options_pages.h"
#include "platform/input/input.h"
#include "platform/render/sprite_animator.h"
#include "platform/scene/game_object.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "support/menu_test.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/screens/main_menu_screen.h"

namespace {

using PauseOptionsTest = MenuTest;

TEST_F(PauseOptionsTest, VolumesStepByKeyAndArrowAndSurviveARelaunch) {
    StartLevel(1);
    Press(Key::Escape);
    Press(Key::Down);
    Press(Key::Return);
    Press(Key::Right);
    Press(Key::Left, 3);
    Click(Vec2(Item(1)->GetRoot()->FindPath("Panel/Entries/Entry0")->Position()));

    Hover({5, 5});
    Press(Key::Escape);
    EXPECT_EQ(PageName(), "pause");
    EXPECT_TRUE(Page().IsVisible());
    Press(Key::Escape);
    EXPECT_FALSE(LevelSession::Instance().paused);

    Relaunch();
    StartAtTitle();
    Step(2);
    EXPECT_EQ(GameSettings::GetInstance().GetMusicVolume(), 70);
    EXPECT_EQ(GameSettings::GetInstance().GetEffectsVolume(), 90);
}

TEST_F(PauseOptionsTest, TheVolumesStepFromWhatIsStoredNowAndNotFromWhatTheRowsWereBuiltWith) {
    StartLevel(1);
    GameSettings::GetInstance().SetEffectsVolume("30");
    Press(Key::Escape);
    Press(Key::Down);
    Press(Key::Return);
    Press(Key::Down);
    ASSERT_EQ(Highlighted(), 1);
    EXPECT_EQ(LabelPair(Item(1)->GetRoot()->FindChild("Panel")).text.GetText(), "30");
    Press(Key::Right);
    EXPECT_EQ(GameSettings::GetInstance().GetEffectsVolume(), 40);
}

// Keys and pad go on from the lit item, so the pause opens on Resume, and its options and its quit question come back
// to it.
TEST_F(PauseOptionsTest, ThePauseOpensOnResumeAndComesBackToIt) {
    StartLevel(1);
    for (const int row : {0, 1, 3}) {
        SCOPED_TRACE(row);
        Press(Key::Escape);
        ASSERT_EQ(PageName(), "pause");
        EXPECT_EQ(Highlighted(), 0);
        if (row != 0) {
            Press(Key::Down, row);
            Press(Key::Return);
            EXPECT_NE(PageName(), "pause");
            Press(Key::Escape);
            ASSERT_EQ(PageName(), "pause");
            EXPECT_EQ(Highlighted(), 0);
        }
        Press(Key::Return);
        EXPECT_FALSE(LevelSession::Instance().paused);
    }
}

class PauseRowsTest : public MenuTest, public testing::WithParamInterface<Edition> {
protected:
    PauseRowsTest() { options.edition = GetParam(); }
};

// Keys and a pad are taken as they come, so the desktop has no scheme to offer; a finger has two.
TEST_P(PauseRowsTest, OnlyTheTouchEditionOffersAControlScheme) {
    StartLevel(1);
    Press(Key::Escape);
    // The touch pause lights nothing for keys, so there the first Down lights Resume.
    Press(Key::Down, GetParam() == Edition::Touch ? 2 : 1);
    Press(Key::Return);
    std::vector<std::string> rows;
    for (const MenuItem* item : Page().GetItems()) rows.push_back(item->GetLabels().text.GetText());
    if (GetParam() == Edition::Touch) {
        EXPECT_THAT(rows, testing::ElementsAre("MUSIC", "EFFECTS", "CUTSCENES", "CONTROLS", "BACK"));
    } else {
        EXPECT_THAT(rows, testing::ElementsAre("MUSIC", "EFFECTS", "CUTSCENES", "BACK"));
    }
    Press(Key::Down, 4);
    Press(Key::Return);
    EXPECT_EQ(PageName(), "pause");
}

INSTANTIATE_TEST_SUITE_P(, PauseRowsTest, testing::Values(Edition::Desktop, Edition::Touch),
                         [](const auto& run) { return run.param == Edition::Touch ? "Touch" : "Desktop"; });

class TouchMenuTest : public MenuTest {
protected:
    TouchMenuTest() { options.edition = Edition::Touch; }

    void OpenHubOverMap() {
        StartAtMap(2);
        Tap(Vec2(GameObject::Find("BackButton")->Position()));
        ASSERT_EQ(PageName(), "touch_options");
    }
};

TEST_F(TouchMenuTest, TheHubAndItsDialogHandTheFocusBackToWhatOpenedThem) {
    OpenHubOverMap();
    Tap(Item(3));
    Tap(Page().GetBackItem());
    ASSERT_EQ(PageName(), "touch_options");
    Tap(Item(5));
    EXPECT_EQ(PageName(), "level_list");
}

TEST_F(TouchMenuTest, TwoItemsTappedInOnePulseOpenOnlyTheFirstPage) {
    // The settings first, then the language page or the way back while the first item is still pulsing.
    for (const int second : {2, 5}) {
        SCOPED_TRACE(second);
        Relaunch();
        OpenHubOverMap();
        const MainMenuScreen& menu = *ScreenManager::Get<MainMenuScreen>();
        // Two fingers, one frame apart.
        int finger = 0;
        for (const int item : {0, second}) {
            Input::Push(TouchEvent{finger, TouchPhase::Began, CentreOf(Item(item))});
            Step();
            Input::Push(TouchEvent{finger++, TouchPhase::Ended, CentreOf(Item(item))});
            Step();
        }
        Step(30);
        EXPECT_EQ(PageName(), "touch_sound");
        EXPECT_TRUE(menu.GetMobileSoundPage().IsVisible());
        EXPECT_FALSE(menu.GetLanguagePage().IsVisible());
    }
}

TEST_F(TouchMenuTest, ALanguageAndBackTappedInOnePulseDoOnlyTheFirst) {
    for (const bool languageFirst : {true, false}) {
        SCOPED_TRACE(languageFirst ? "language first" : "back first");
        Relaunch();
        OpenHubOverMap();
        const MainMenuScreen& menu = *ScreenManager::Get<MainMenuScreen>();
        Tap(Item(2));
        ASSERT_EQ(PageName(), "touch_language");
        const Ref<MenuItem> language = Item(1);
        const Ref<MenuItem> back = Page().GetBackItem();
        int finger = 0;
        for (const Ref<MenuItem>& item : languageFirst ? std::array{language, back} : std::array{back, language}) {
            Input::Push(TouchEvent{finger, TouchPhase::Began, CentreOf(item)});
            Step();
            Input::Push(TouchEvent{finger++, TouchPhase::Ended, CentreOf(item)});
            Step();
        }
        Step(30);
        EXPECT_EQ(menu.GetSceneLoadDialog().IsVisible(), languageFirst);
        EXPECT_EQ(menu.GetOptionsHub().IsVisible(), !languageFirst);
        EXPECT_FALSE(menu.GetLanguagePage().IsVisible());
    }
}

TEST_F(TouchMenuTest, ANewGameStartsOnlyWhenConfirmed) {
    OpenHubOverMap();
    Tap(Item(3));
    EXPECT_TRUE(SaveManager::Instance().GetProfile().IsLevelUnlocked(2));
    Tap(Page().GetDefaultItem());
    EXPECT_FALSE(SaveManager::Instance().GetProfile().IsLevelUnlocked(2));
}

TEST_F(TouchMenuTest, TheSchemeCyclesFromTheOneShownAndOffersAPadOnlyWhileThereIsOne) {
    OpenHubOverMap();
    const Vec2 caption = CentreOf(Item(1)) - Vec2(100, 0);
    const auto reopen = [this] {
        Tap(Item(5));
        Tap(Vec2(GameObject::Find("BackButton")->Position()));
    };
    Tap(caption);
    EXPECT_EQ(MobileSettings::GetControlScheme(), ControlScheme::TapToMove);

    Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
    Press(PadControl::LeftBumper);
    reopen();
    EXPECT_EQ(MobileSettings::GetControlScheme(), ControlScheme::Gamepad);
    EXPECT_EQ(LabelPair(Item(1)->GetRoot()->FindChild("Device")).text.GetText(), "ACME PAD");

    Input::Push(PadPlugEvent{.attached = false});
    reopen();
    EXPECT_EQ(MobileSettings::GetControlScheme(), ControlScheme::TapToMove);
    Tap(caption);
    EXPECT_EQ(MobileSettings::GetControlScheme(), ControlScheme::VirtualStick);
}

/// Which glyphs the hints and answers show: those of the keys, of a pad, or none on a touch screen.
struct GlyphCase {
    Edition edition;
    bool pad;
    std::string_view glyphs;
};

class ButtonGlyphsTest : public MenuTest, public testing::WithParamInterface<GlyphCase> {
protected:
    ButtonGlyphsTest() { options.edition = GetParam().edition; }

    /// The clip of an icon that can be seen, and "" for one that cannot.
    static std::string Shown(const Ref<GameObject>& icon) {
        if (!icon || !icon->ActiveInHierarchy()) return "";
        return std::string(icon->GetComponent<SpriteAnimator>()->CurrentClipName());
    }
    static std::string Shown(const Ref<MenuItem>& item) { return Shown(item->GetRoot()->FindChild("Icon")); }
};

TEST_P(ButtonGlyphsTest, HintsAndAnswersNameOnlyTheDeviceInUse) {
    const bool pad = GetParam().pad;
    if (pad) Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
    StartAtMap(2);
    // The key that left the title made the keys the device in use; a pad's press makes it the pad again.
    if (pad) Press(PadControl::DPadLeft);
    Step(20);
    ASSERT_EQ(ControlSchemeManager::GetInstance().GetScheme() == InputScheme::Gamepad, pad);
    const bool touch = GetParam().edition == Edition::Touch;
    std::vector<std::string> glyphs;

    pad ? Press(PadControl::Action1) : Press(Key::Return);
    ASSERT_EQ(PageName(), "play_modes");
    glyphs.push_back(Shown(Page().GetBackItem()));
    pad ? Press(PadControl::Action2) : Press(Key::Escape);
    ASSERT_EQ(PageName(), "level_list");

    MainMenuScreen& menu = *ScreenManager::Get<MainMenuScreen>();
    MenuPage& settings = touch ? static_cast<MenuPage&>(menu.GetMobileSoundPage()) : menu.GetDisplaySoundPage();
    settings.ShowAnimated();
    Step(2);
    // Its confirm hint is out: on the desktop the first row, which left and right step, is lit as the page opens,
    // and a touch screen lights nothing, so confirm would press nothing.
    const Ref<GameObject> footer = settings.GetRoot()->FindPath("List/Footer");
    EXPECT_EQ(Shown(footer->FindChild("Confirm")->FindChild("Icon")), "");
    glyphs.push_back(Shown(footer->FindChild("Back")->FindChild("Icon")));
    settings.HideAnimated();
    Step(2);

    SceneChanger::RequestNewGame();
    Step(2);
    ASSERT_EQ(PageName(), "two_answers");
    for (const Ref<MenuItem>& answer : {Page().GetBackItem(), Page().GetDefaultItem()}) {
        glyphs.push_back(Shown(answer));
        // Beside its glyph, or in the middle without one.
        EXPECT_EQ(answer->GetLabels().text.GetGameObject()->LocalPosition().x == 0, GetParam().glyphs.empty());
    }
    for (const std::string_view hint : {"Confirm", "Back"}) {
        glyphs.push_back(Shown(Page().GetRoot()->FindPath("List/Footer")->FindChild(hint)->FindChild("Icon")));
    }

    if (GetParam().glyphs.empty()) {
        EXPECT_THAT(glyphs, testing::Each(testing::IsEmpty()));
    } else {
        EXPECT_THAT(glyphs, testing::Each(testing::StartsWith(GetParam().glyphs)));
    }
}

INSTANTIATE_TEST_SUITE_P(, ButtonGlyphsTest,
                         testing::Values(GlyphCase{Edition::Desktop, false, "Key"},
                                         GlyphCase{Edition::Touch, false, ""}, GlyphCase{Edition::Touch, true, "Pad"}),
                         [](const auto& run) {
                             return std::string(run.param.edition == Edition::Touch ? "Touch" : "Desktop") +
                                    (run.param.pad ? "WithAPad" : "");
                         });

TEST_F(MenuTest, AQuestionsFooterFollowsAPadPluggedInWhileItIsOpen) {
    StartAtMap(2);
    SceneChanger::RequestNewGame();
    Step(2);
    ASSERT_EQ(PageName(), "two_answers");
    EXPECT_THAT(LegendInFront::Read().prompts, testing::UnorderedElementsAre("KeyConfirm", "KeyBack"));
    Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
    Step(20);
    EXPECT_THAT(LegendInFront::Read().prompts, testing::UnorderedElementsAre("PadConfirm", "PadBack"));
}

/// The menus, with one device and then the other taken up as they are open.
class DeviceInUseTest : public MenuTest {
protected:
    /// A thumb laid on the stick, too lightly for the menus to move, or a key that they do not answer.
    void TakeUp(bool pad) {
        if (pad) {
            Input::Push(PadEvent{PadControl::LeftStickUp, 0.3F});
            Input::Push(PadEvent{PadControl::LeftStickUp, 0});
        } else {
            Input::PushKeyPress(Key::LeftShift);
        }
        Step(30);
        ASSERT_EQ(MenuInputFocus::IsPadActive(), pad);
    }

    void OpenMainMenu() {
        StartAtMap(2);
        Press(Key::Escape);
        AwaitScreen(ScreenType::MainMenu);
    }
    /// That row of the options, opened with the keys.
    void OpenFromHub(int row) {
        OpenMainMenu();
        Press(Key::Down, 2);
        Press(Key::Return);
        Press(Key::Down, row);
        Press(Key::Return);
    }

    static void ExpectLegend(std::string_view device, std::string_view where) {
        const std::vector<std::string> prompts = LegendInFront::Read().prompts;
        EXPECT_FALSE(prompts.empty()) << where;
        EXPECT_THAT(prompts, testing::Each(testing::StartsWith(std::string(device)))) << where;
    }
};

// The main menu's legend and the score sheet's were set as they came in, and kept the keys once a pad was taken up.
TEST_F(DeviceInUseTest, TheMainMenusAndTheScoreSheetsLegendsFollowIt) {
    OpenMainMenu();
    ExpectLegend("Key", "main menu");
    for (const bool pad : {true, false}) {
        TakeUp(pad);
        ExpectLegend(pad ? "Pad" : "Key", "main menu");
    }
    StartLevel(1);
    LevelSession::Instance().KillAllAndComplete();
    ASSERT_TRUE(StepUntil([] { return PageName() == "level_result"; }, 1200));
    Step(60);
    ExpectLegend("Key", "score sheet");
    for (const bool pad : {true, false}) {
        TakeUp(pad);
        ExpectLegend(pad ? "Pad" : "Key", "score sheet");
    }
}

// The legend of the controls showed the stored scheme, which on the desktop is stored only in play: a pad taken up in
// the menus was shown the keyboard's controls.
TEST_F(DeviceInUseTest, TheControlsPageShowsTheControlsOfIt) {
    OpenFromHub(1);
    ASSERT_EQ(PageName(), "controls");
    const Ref<GameObject> legend = GameObject::Find("controls/Legend");
    const auto shown = [&] {
        std::vector<std::string> parts;
        for (const Ref<GameObject>& part : legend->Children())
            if (part->ActiveInHierarchy()) parts.push_back(part->Name());
        return parts;
    };
    EXPECT_THAT(shown(), testing::ElementsAre("Keyboard"));
    for (const bool pad : {true, false}) {
        TakeUp(pad);
        EXPECT_THAT(shown(), testing::ElementsAre(pad ? "Gamepad" : "Keyboard"));
    }
}

// On a row of the settings, or of the pause's options, confirm does nothing: left and right step its value. The legend
// offers confirm only on the way back, where it goes back.
TEST_F(DeviceInUseTest, ALegendOffersConfirmOnlyWhereItDoesSomething) {
    const auto words = [] { return LegendInFront::Read().words; };
    OpenFromHub(0);
    ASSERT_EQ(PageName(), "display_sound");
    GameSettings& settings = GameSettings::GetInstance();
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "keys");
        TakeUp(pad);
        pad ? Press(PadControl::DPadDown) : Press(Key::Down);
        ASSERT_EQ(Highlighted(), 1) << "the full-screen row";
        EXPECT_THAT(words(), testing::ElementsAre("BACK"));
        const std::string fullscreen = settings.GetFullscreenText();
        pad ? Press(PadControl::Action1) : Press(Key::Return);
        EXPECT_EQ(settings.GetFullscreenText(), fullscreen) << "confirm changes nothing";
        pad ? Press(PadControl::DPadRight) : Press(Key::Right);
        EXPECT_NE(settings.GetFullscreenText(), fullscreen) << "right does";
        pad ? Press(PadControl::DPadLeft) : Press(Key::Left);
        pad ? Press(PadControl::DPadUp) : Press(Key::Up);
    }
    Press(Key::Down, 5);
    ASSERT_EQ(Highlighted(), 5) << "the way back";
    EXPECT_THAT(words(), testing::UnorderedElementsAre("SELECT", "BACK"));
    Press(Key::Return);
    EXPECT_EQ(PageName(), "options");

    StartLevel(1);
    Press(Key::Escape);
    Press(Key::Down);
    Press(Key::Return);
    ASSERT_EQ(PageName(), "pause_options");
    ASSERT_EQ(Highlighted(), 0);
    EXPECT_THAT(words(), testing::ElementsAre("BACK"));
    Press(Key::Down, static_cast<int>(Page().GetItems().size()));
    ASSERT_EQ(Page().GetHighlightedItem(), Page().GetBackItem());
    EXPECT_THAT(words(), testing::UnorderedElementsAre("SELECT", "BACK")) << "on the way back";
}

}  // namespace
