#include "input/touch/control_scheme_prefs.h"
#include "platform/render/text.h"
#include "session/level_ids.h"
#include "support/play_test.h"
#include "ui/framework/screen_manager.h"

namespace {

class TutorialTest : public PlayTest {
protected:
    static bool Shows(std::string_view hint) { return static_cast<bool>(GameObject::Find(hint)); }
    static std::string MoveText() {
        return GameObject::Find("MoveHint")->FindPath("Active/Main")->GetComponent<Text>()->GetText();
    }
    void Choose(ControlScheme scheme) {
        ControlSchemePrefs::SetSchemeByName(ControlSchemePrefs::SchemeToName(scheme));
        Step(2);
    }
};

TEST_F(TutorialTest, FollowingTheHintsWithTheKeyboardWinsIt) {
    StartLevel(level_ids::kTutorial);
    // The choice of touch scheme takes no keys: on the desktop it would cover the level for good.
    Step(60);
    EXPECT_FALSE(ScreenManager::GetScreen(ScreenType::StartupScheme)->IsVisible());
    EXPECT_TRUE(Shows("MoveHint") && !Shows("StrikeHint"));
    Play("key D 290\nwait 10");
    EXPECT_TRUE(!Shows("MoveHint") && Shows("StrikeHint") && !Shows("UseHint"));
    Play("key D 110\nkey E\nwait 120\nexpect targets_remaining 2");
    EXPECT_TRUE(!Shows("StrikeHint") && Shows("UseHint"));
    // The use lesson teaches from its wall screen alone: its own panel never shows.
    EXPECT_TRUE(Shows("TutorialStep3/Hint") && !Shows("TutorialStep3/Hint/Panel"));
    Play("key D 82\nkey E\nwait 60\nexpect targets_remaining 1");
    Play("key D 201\nwait 20\nkey Space\nuntil targets_remaining 0\nwait 2");
    EXPECT_FALSE(Shows("UseHint") || Shows("GoalHint"));
    // The lesson still on the wall takes every hint down, and only once, however long the level lingers.
    Step(120);
    EXPECT_EQ(std::ranges::count_if(
                  logged, [](const std::string& line) { return line.find("Taking down") != std::string::npos; }),
              1);
}

TEST_F(TutorialTest, OnlyTheTouchEditionEverTeachesTaps) {
    StartLevel(level_ids::kTutorial);
    Choose(ControlScheme::TapToMove);
    EXPECT_THAT(MoveText(), testing::StartsWith("WALK"));
    EXPECT_TRUE(Shows("Panel/Icon"));

    options.edition = Edition::Touch;
    Relaunch();
    StartLevel(level_ids::kTutorial);
    Choose(ControlScheme::TapToMove);
    EXPECT_THAT(MoveText(), testing::StartsWith("TAP"));
    EXPECT_TRUE(Shows("Active/Tap") && !Shows("Active/Stick") && !Shows("Panel/Icon"));
    Choose(ControlScheme::VirtualStick);
    EXPECT_THAT(MoveText(), testing::StartsWith("WALK"));
    EXPECT_TRUE(!Shows("Active/Tap") && Shows("Active/Stick"));
}

}  // namespace
