/*
 * Walks the menus from the title to quitting, into a level and out again, and checks after the
 * steps which page, screen or session state they lead to. The parameterised tests run once for
 * each Device; a test says Choose, Accept or GoBack, and the fixture turns that into keys, pad
 * controls or clicks. What passes between the steps lives in the current page, the LevelSession
 * and the saved profile, so the steps of a test depend on their order. The last test uses keys
 * alone and puts a message box over the menu.
 */
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/dialogs.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "support/menu_test.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/time_text.h"

namespace {

using enum ScreenType;

// The suite at the end takes its runs and their names from this list. A device added here needs a
// branch in the helpers below, or Confirm and GoBack would send nothing for it.
NAMED_ENUM(Device, Keys, Pad, Mouse);

/// Says what the player wants, and does it with one device alone.
class MainRoadTest : public MenuTest, public testing::WithParamInterface<Device> {
protected:
    // Only the mouse uses `where`; keys and pad confirm whatever is lit, so the highlight has to
    // be right beforehand.
    void Confirm(Vec2 where) {
        if (GetParam() == Device::Keys) Press(Key::Return);
        if (GetParam() == Device::Pad) Press(PadControl::Action1);
        if (GetParam() == Device::Mouse) Click(where);
    }
    /// A question opens with no answer lit, so confirm gives the one that shows its key.
    void Accept() { Confirm(CentreOf(Page().GetDefaultItem())); }
    void Choose(int index) {
        // One press for each pass, with the direction worked out anew: from item 0 to item 3 is
        // three presses onwards. After twenty tries it confirms regardless, so an item out of
        // reach fails the caller's next check instead of hanging the run.
        for (int tries = 0; GetParam() != Device::Mouse && Highlighted() != index && tries < 20; ++tries) {
            const bool onwards = Highlighted() < index;
            if (Page().IsHorizontal()) {
                if (GetParam() == Device::Keys) Press(onwards ? Key::Right : Key::Left);
                if (GetParam() == Device::Pad) Press(onwards ? PadControl::DPadRight : PadControl::DPadLeft);
            } else {
                if (GetParam() == Device::Keys) Press(onwards ? Key::Down : Key::Up);
                if (GetParam() == Device::Pad) Press(onwards ? PadControl::DPadDown : PadControl::DPadUp);
            }
        }
        Confirm(CentreOf(Item(index)));
    }
    void GoBack() {
        if (GetParam() == Device::Keys) Press(Key::Escape);
        if (GetParam() == Device::Pad) Press(PadControl::Action2);
        if (GetParam() == Device::Mouse) Click(Page().GetBackItem());
    }
    // The mouse run pauses with escape too.
    void Pause() { GetParam() == Device::Pad ? Press(PadControl::Start) : Press(Key::Escape); }

    void StartFirstLevel() {
        Choose(0);
        ASSERT_EQ(PageName(), "play_modes");
        Choose(0);
        // A click at a fixed point for the mouse, since no item is looked up here.
        Confirm({320, 104});
        AwaitScreen(LevelLoad);
        ASSERT_TRUE(LevelSession::Instance().running);
    }
};

TEST_P(MainRoadTest, FromTheTitleThroughEveryMenuToQuitting) {
    StartWithProgress(3);
    Accept();
    AwaitScreen(LevelSelect);
    Choose(1);
    GoBack();
    EXPECT_EQ(PageName(), "level_list");
    GoBack();
    AwaitScreen(MainMenu);

    Choose(1);
    EXPECT_EQ(PageName(), "two_answers");
    GoBack();
    Choose(2);
    // Each pass needs the options page back before it can choose the next row, hence the ASSERT at
    // its end.
    for (const int page : {0, 1, 3, 4}) {
        Choose(page);
        EXPECT_NE(PageName(), "options") << page;
        GoBack();
        ASSERT_EQ(PageName(), "options") << page;
    }
    GoBack();
    Choose(0);
    AwaitScreen(LevelSelect);
    GoBack();
    AwaitScreen(MainMenu);

    Choose(3);
    // Going back answers no, so the quit request must still be unset; only the second visit
    // accepts.
    GoBack();
    EXPECT_FALSE(engine->QuitRequested());
    Choose(3);
    Accept();
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_P(MainRoadTest, IntoALevelThroughItsPauseMenuAndOut) {
    StartAtMap(2);
    StartFirstLevel();
    Pause();
    EXPECT_EQ(Time::TimeScale(), 0);
    Choose(1);
    EXPECT_EQ(PageName(), "pause_options");
    GoBack();
    EXPECT_TRUE(Page().IsVisible());
    Choose(3);
    GoBack();
    Choose(0);
    EXPECT_FALSE(LevelSession::Instance().paused);
    EXPECT_EQ(Time::TimeScale(), 1);

    // A restart builds the level again from the same seed, so the seed must match although the old
    // layout is gone.
    const int seed = LevelSession::GetRandomSeed();
    const Ref<GameObject> layout = LevelSession::GetLayout();
    Pause();
    Choose(2);
    // The held Ref turns false once its object is destroyed. Waiting for that first keeps the next
    // wait from being met by the level being left.
    ASSERT_TRUE(StepUntil([&] { return !layout; }, 300));
    AwaitScreen(LevelLoad);
    EXPECT_EQ(LevelSession::GetRandomSeed(), seed);

    Pause();
    Choose(3);
    Accept();
    AwaitScreen(LevelSelect);
    EXPECT_EQ(PageName(), "level_list");
}

TEST_P(MainRoadTest, ALossRestartsOnlyOnceItsBannerHasLanded) {
    StartAtMap(1);
    StartFirstLevel();
    const Ref<GameObject> layout = LevelSession::GetLayout();
    LevelSession::Instance().LoseLevel();
    Confirm({320, 180});
    // As long as the restart below may take, so a restart set off by the early confirm would show.
    Step(300);
    ASSERT_TRUE(layout);

    Confirm({320, 180});
    ASSERT_TRUE(StepUntil([&] { return !layout; }, 300));
    AwaitScreen(LevelLoad);
    EXPECT_TRUE(LevelSession::Instance().running);
}

TEST_P(MainRoadTest, TheReportAddsUpToTheBestThatTheMapShows) {
    StartAtMap(1);
    StartFirstLevel();
    Step(130);
    LevelSession::AddScoreFromNpcAction(100, "");
    LevelSession::AddScoreFromCombo(12);
    LevelSession::AddScoreFromObject(50, "");
    LevelSession::AddScoreFromTarget(200, "");
    LevelSession::Instance().KillAllAndComplete();
    ASSERT_TRUE(StepUntil([] { return PageName() == "level_result"; }, 1200));

    const auto row = [](int i) { return std::stoi(TextAt(LevelResult, fmt::format("Rows/Row{}/Value/Text", i))); };
    // Read before the wait, so the sum below also proves that the total has stopped changing.
    const int total = row(5);
    // The total pops on every frame of the count; once they are over it stands at its own size.
    Step(30);
    EXPECT_EQ(ScreenManager::GetScreen(LevelResult)->GetRoot()->FindPath("Rows/Row5/Value")->LocalScale(), Vec3(1));
    EXPECT_EQ(row(1), 12);
    EXPECT_EQ(row(0) + row(1) + row(2) + row(3) + row(4), total);
    const std::string time = TextAt(LevelResult, "Time/Value/Text");
    EXPECT_EQ(time, TimeText(SaveManager::Instance().GetProfile().GetRecord(1).GetBestTime()));
    Accept();
    ASSERT_TRUE(StepUntil([] { return Scene::CurrentName() == "intro"; }, 300));

    // After a relaunch the map can show only what was saved. It opens on a level with no score,
    // and Left moves to the one just played.
    Relaunch();
    StartAtTitle();
    Step(2);
    Press(Key::Return);
    AwaitScreen(LevelSelect);
    EXPECT_EQ(TextAt(LevelSelect, "Stats/Score/Value"), "0");
    Press(Key::Left);
    EXPECT_EQ(TextAt(LevelSelect, "Stats/Score/Value"), std::to_string(total));
    EXPECT_EQ(TextAt(LevelSelect, "Stats/Time/Value"), time);
}

TEST_F(MenuTest, TheKeysThatAnswerAMessageDoNotAlsoWorkTheMenuUnderIt) {
    StartAtMap(3);
    ASSERT_EQ(PageName(), "level_list");
    // Return would open play_modes and escape would leave the map, so an unchanged page and screen
    // show that the message alone took the key.
    for (const Key answer : {Key::Return, Key::Escape}) {
        Service<Dialogs>().ShowMessage("Not saved", "The disk is full");
        Step(2);
        ASSERT_TRUE(Service<Dialogs>().IsOpen());
        Press(answer);
        EXPECT_FALSE(Service<Dialogs>().IsOpen());
        EXPECT_EQ(PageName(), "level_list") << NameOf(answer);
        EXPECT_EQ(ScreenManager::GetCurrentType(), ScreenType::LevelSelect) << NameOf(answer);
    }
    // With the message gone the same key works the menu again.
    Press(Key::Return);
    EXPECT_EQ(PageName(), "play_modes");
}

INSTANTIATE_TEST_SUITE_P(, MainRoadTest, testing::ValuesIn(EnumValues<Device>()),
                         [](const auto& run) { return NameOf(run.param); });

}  // namespace
