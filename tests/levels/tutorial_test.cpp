#include "input/touch/control_scheme_prefs.h"
#include "platform/input/input.h"
#include "platform/render/sprite_animator.h"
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

// The move lesson's glyph blinks between two pictures of the keys; a pad taken up or put down in the middle of the
// level must show at once, not when the blink next turns.
TEST_F(TutorialTest, TheMoveLessonsGlyphFollowsThePadTakenUpOrPutDown) {
    StartLevel(level_ids::kTutorial);
    const Ref<SpriteAnimator> icon = GameObject::Find("TutorialStep1/Hint/Panel/Icon")->GetComponent<SpriteAnimator>();
    const auto clip = [&icon] { return std::string(icon->CurrentClipName()); };
    constexpr int kBlink = 500, kNoticed = 20;
    // Waits for the blink to turn back to its first picture, so that a whole half of it lies ahead.
    ASSERT_TRUE(StepUntil([&] { return clip() == "KeyMoveAlt"; }, 2 * kBlink + 2));
    ASSERT_TRUE(StepUntil([&] { return clip() == "KeyMove"; }, kBlink + 2));

    const struct {
        bool attached;
        std::string_view first, second;
    } changes[] = {{true, "PadMove", "PadMove"}, {false, "KeyMove", "KeyMoveAlt"}};
    int frame = 0;
    for (const auto& [attached, first, second] : changes) {
        SCOPED_TRACE(attached ? "a pad taken up" : "the pad put down");
        Step(30);
        Input::Push(PadPlugEvent{.attached = attached, .name = "Pad"});
        Step(kNoticed);
        frame += 30 + kNoticed;
        for (; frame < 2 * kBlink; ++frame, Step(1))
            ASSERT_EQ(clip(), frame < kBlink ? first : second) << "frame " << frame << " of the blink";
        frame -= 2 * kBlink;
    }
}

}  // namespace
