#include "characters/character.h"
#include "characters/character_registry.h"
#include "drive/bots/bot.h"
#include "input/touch/control_scheme_prefs.h"
#include "platform/input/input.h"
#include "platform/render/scene_composer.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "session/level_ids.h"
#include "session/level_session.h"
#include "support/layout_check.h"
#include "support/play_test.h"
#include "ui/framework/screen_manager.h"
#include "ui/hud/floating_score.h"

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

    /// Steps on, and says at which frame a guide arrow was first drawn over the letters of a score as it rose.
    std::optional<int> ArrowOnAScore(int frames) {
        std::optional<int> first;
        for (int frame = 0; frame < frames; ++frame, Step(1)) {
            SceneComposer composer;
            const DrawList& list = composer.Compose();
            std::vector<Rect> arrows, letters;
            for (std::size_t quad = 0; quad < list.Quads().size(); ++quad) {
                const Drawable* owner = list.Owners()[quad];
                if (!owner) continue;
                const Rect box = LayoutCheck::BoxOf(list.Quads()[quad]);
                const Ref<SpriteAnimator> animator = owner->Object().GetComponent<SpriteAnimator>();
                if (animator && animator->CurrentClipName() == "pointer") arrows.push_back(box);
                if (dynamic_cast<const Text*>(owner) && owner->Object().GetComponentInParent<ScorePopup>())
                    letters.push_back(box);
            }
            for (const Rect& arrow : arrows)
                if (!first && std::ranges::any_of(letters, [&](const Rect& letter) { return arrow.Overlaps(letter); }))
                    first = frame;
        }
        return first;
    }
    static Ref<GameObject> Arrow(std::string_view path) {
        const Ref<GameObject> arrow = GameObject::Find(path);
        return arrow && arrow->ActiveInHierarchy() ? arrow : nullptr;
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

// Each arrow shows what the lesson asks for next, and leaves it once that is done, before the score the deed brings
// rises through it: the struck unit, then the press, which hands on to the last unit standing, and then nothing.
TEST_F(TutorialTest, EachArrowLeavesWhatItShowsOnceThatIsDone) {
    StartLevel(level_ids::kTutorial);
    Step(60);
    Play("key D 290\nwait 10");
    const Ref<GameObject> onTheUnit = Arrow("TutorialStep2/Marker");
    ASSERT_TRUE(onTheUnit);
    const CharacterList units = CharacterRegistry::FindByName("training");
    ASSERT_EQ(units.size(), 3);
    EXPECT_EQ(Vec2(onTheUnit->Position()).x, units[0]->GetPosition().x);

    Play("key D 110\nkey E");
    EXPECT_EQ(ArrowOnAScore(120), std::nullopt) << "the struck unit's arrow";
    EXPECT_EQ(CharacterRegistry::GetTargetsRemaining(), 2);
    const Ref<GameObject> onThePress = Arrow("TutorialStep3/Hint/Pointer");
    ASSERT_TRUE(onThePress);
    const Vec2 atThePress(onThePress->Position());

    Play("key D 283\nwait 20\nkey Space");
    EXPECT_EQ(ArrowOnAScore(150), std::nullopt) << "the press's arrow";
    EXPECT_EQ(CharacterRegistry::GetTargetsRemaining(), 1);
    ASSERT_TRUE(Arrow("TutorialStep3/Hint/Pointer")) << "nothing shows the last unit";
    EXPECT_NE(Vec2(onThePress->Position()), atThePress);
    EXPECT_EQ(Vec2(onThePress->Position()).x, units[1]->GetPosition().x) << "the arrow stays on the used press";

    Play("key A 168\nkey E");
    EXPECT_EQ(ArrowOnAScore(60), std::nullopt) << "the last unit's arrow";
    EXPECT_EQ(CharacterRegistry::GetTargetsRemaining(), 0);
    EXPECT_FALSE(Arrow("TutorialStep3/Hint/Pointer"));
}

// Nobody can call a Warden in the training bay, so the last unit can tell nobody before the level ends with it: a
// careful player who has seen it look at a wreck does not wait for it to look away. This one strikes the unit at the
// press by hand, and the press's arrow hands on to the last unit all the same.
TEST_F(TutorialTest, TheCarefulBotGoesStraightForTheLastUnit) {
    constexpr int kFramesToWalkTheBay = 600;
    StartLevel(level_ids::kTutorial);
    const std::unique_ptr<Bot> careful = Bot::Make(BotKind::careful);
    std::optional<int> oneLeft;
    int frame = 0;
    for (; LevelSession::Instance().GetEndState() == EndState::None && frame < 8000; ++frame) {
        careful->Act();
        Step();
        if (oneLeft || CharacterRegistry::GetTargetsRemaining() != 1) continue;
        oneLeft = frame;
        const Ref<GameObject> arrow = Arrow("TutorialStep3/Hint/Pointer");
        const CharacterList units = CharacterRegistry::FindByName("training");
        const auto standing =
            std::ranges::find_if(units, [](const CharacterPtr& unit) { return !unit->state.IsDead(); });
        ASSERT_TRUE(arrow && standing != units.end()) << "nothing shows the last unit";
        EXPECT_EQ(Vec2(arrow->Position()).x, (*standing)->GetPosition().x);
    }
    careful->LetGo();
    ASSERT_EQ(LevelSession::Instance().GetEndState(), EndState::Won);
    ASSERT_TRUE(oneLeft);
    EXPECT_LT(frame - *oneLeft, kFramesToWalkTheBay);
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
