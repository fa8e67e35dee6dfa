#include "characters/character.h"
#include "characters/character_registry.h"
#include "drive/driver.h"
#include "foundation/language.h"
#include "foundation/localized_text.h"
#include "input/touch/camera_zoom.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/pinned_on_touch.h"
#include "input/touch/touch_hud.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/scene_composer.h"
#include "platform/render/text.h"
#include "session/level_ids.h"
#include "session/level_session.h"
#include "support/layout_check.h"
#include "support/menu_test.h"
#include "touch/fingers.h"
#include "ui/hud/speech_bubble.h"

namespace {

constexpr Vec2 kFirstDummy{320, 170};
constexpr Vec2 kSecondDummy{372, 182};
constexpr Vec2 kBeside{-10, 0};
constexpr Vec2 kPressLever{492, 172};

/// Nothing here but touches.
class TouchTutorialTest : public WithFingers<MenuTest> {
protected:
    void StartFromTheTitle(ControlScheme scheme) {
        StartAtTitle();
        Step(60);
        Tap({320, 180});
        const auto skipButton = [] { return GameObject::Find("Skip"); };
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(skipButton()); }, 600));
        Tap(Vec2(skipButton()->Position()));
        AwaitScreen(ScreenType::StartupScheme);
        Tap(ScreenManager::GetScreen(ScreenType::StartupScheme).As<MenuPage>()->GetItems().at(ToInt(scheme)));
        Step(80);
        ASSERT_EQ(MobileSettings::GetControlScheme(), scheme);
        EXPECT_TRUE(Hud("Actions/Label")->ActiveSelf()) << "the tutorial names the actions button";
    }

    /// Walks there by taps, calling `eachFrame` on the way.
    void TapTo(Vec2 goal, const std::function<void()>& eachFrame = {}) {
        for (int taps = 0; taps < 5 && FlatDistance(PlayerAt(), goal) > 10; ++taps) {
            TapAt(OnScreen(TouchCamera::GetView().Grown(-40).Nearest(goal)));
            Step(5);
            ASSERT_TRUE(StepUntil(
                [&] {
                    if (eachFrame) eachFrame();
                    return !TouchInputState::IsWalking();
                },
                600));
        }
    }

    /// Each drawn quad of the object's texts, on screen, with the text it belongs to.
    static std::vector<std::pair<Rect, std::string>> TextsDrawnOf(const GameObject& object) {
        SceneComposer composer;
        const DrawList& list = composer.Compose();
        std::vector<std::pair<Rect, std::string>> drawn;
        for (std::size_t quad = 0; quad < list.Quads().size(); ++quad) {
            const auto* text = dynamic_cast<const Text*>(list.Owners()[quad]);
            if (text && text->Object().IsInside(object))
                drawn.emplace_back(LayoutCheck::BoxOf(list.Quads()[quad]), text->GetText());
        }
        return drawn;
    }

    /// Each drawn quad of the lessons that the touch edition moves to the HUD, over the level.
    static std::vector<Rect> LessonsDrawn() {
        SceneComposer composer;
        const DrawList& list = composer.Compose();
        std::vector<Rect> drawn;
        for (std::size_t quad = 0; quad < list.Quads().size(); ++quad) {
            const Drawable* owner = list.Owners()[quad];
            if (owner && owner->Object().GetComponentInParent<PinnedOnTouch>() &&
                Camera::Of(owner->Object()) != Camera::Main())
                drawn.push_back(LayoutCheck::BoxOf(list.Quads()[quad]));
        }
        return drawn;
    }

    void SteerTo(Vec2 goal) {
        const Vec2 stick = At("Stick");
        Down(stick);
        for (int frame = 0; frame < 900 && FlatDistance(PlayerAt(), goal) > 2; ++frame) {
            Move(stick + Normalized(goal - PlayerAt()) * 30.0F);
        }
        Up(stick);
    }

    void ExpectLeft(int targets) {
        Step(90);
        EXPECT_EQ(CharacterRegistry::GetTargetsRemaining(), targets);
    }

    void ExpectWin() {
        EXPECT_TRUE(StepUntil([] { return LevelSession::Instance().GetEndState() == EndState::Won; }, 1500));
        EXPECT_EQ(CameraZoom::GetZoom(), 1);
        // The last lesson is taken down whole, its plate and its arrow with it.
        SceneComposer composer;
        const DrawList& list = composer.Compose();
        const GameObject& lesson = *GameObject::Find("TutorialStep3");
        std::set<std::string> left;
        for (const Drawable* owner : list.Owners())
            if (owner && owner->Object().IsInside(lesson)) left.insert(owner->Object().Path());
        EXPECT_THAT(left, testing::IsEmpty()) << "left on the screen";
    }
};

TEST_F(TouchTutorialTest, IsWonWithTapsAndSwipes) {
    ASSERT_NO_FATAL_FAILURE(StartFromTheTitle(ControlScheme::TapToMove));
    TapTo(kFirstDummy + kBeside / 2.0F);
    Swipe({200, 100}, {50, 0});
    ExpectLeft(2);
    TapTo(kSecondDummy + kBeside / 2.0F);
    Swipe({200, 100}, {50, 0});
    ExpectLeft(1);
    TapTo(kPressLever);
    Step(15);
    ASSERT_TRUE(TouchHud::GetUseTarget());
    TapAt(At("UseMarker"));
    ExpectWin();
}

// As a new player strikes: a tap beside the unit, then a short quick flick that begins on Clip's body, aimed at it,
// from either side. A blow reaches 20 units.
TEST_F(TouchTutorialTest, AQuickFlickFromClipStrikesAUnitInReach) {
    struct Case {
        Vec2 spot;
        float travel;
        int frames;
    };
    const Case cases[] = {{{-12, 0}, 20, 2}, {{-10, 6}, 25, 3}, {{14, 0}, -20, 2}, {{18, -6}, -30, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("from {}, {}, a flick of {} in {} frames", c.spot.x, c.spot.y, c.travel, c.frames));
        Relaunch();
        ASSERT_NO_FATAL_FAILURE(StartFromTheTitle(ControlScheme::TapToMove));
        TapTo(kFirstDummy + c.spot);
        Step(10);
        ASSERT_LT(FlatDistance(PlayerAt(), kFirstDummy), 20) << "not in reach";
        Flick(OnScreen(PlayerAt() + Vec2(0, 16)), {c.travel, 0}, c.frames);
        ExpectLeft(2);
    }
}

TEST_F(TouchTutorialTest, IsWonWithTheStickAndButtons) {
    ASSERT_NO_FATAL_FAILURE(StartFromTheTitle(ControlScheme::VirtualStick));
    SteerTo(kFirstDummy + kBeside);
    TapAt(At("Strike"));
    ExpectLeft(2);
    SteerTo(kSecondDummy + kBeside);
    TapAt(At("Strike"));
    ExpectLeft(1);
    SteerTo({420, 168});
    SteerTo(kPressLever);
    Step(15);
    TapAt(At("Use"));
    ExpectWin();
}

// The field notes stand in the yard, which the close view cuts wherever the camera is low, and the lessons moved to the
// HUD lie over it. Wherever the player walks, at each zoom and in each language, a note is drawn whole or not at all,
// and never partly under a lesson; and where the view takes one in, it shows.
TEST_F(TouchTutorialTest, AFieldNoteIsDrawnWholeOrNotAtAll) {
    // The lowest of each bay's floor, where the view comes nearest the yard, and the place by the help point.
    constexpr Vec2 kAlongTheBays[] = {{60, 124}, {160, 124}, {300, 124}, {404, 130}, {470, 124}, {590, 124}};
    for (int language = 0; language < 10; ++language) {
        Relaunch();
        Driver::ChooseLanguage(language);
        StartLevel(level_ids::kTutorial);
        AwaitScreen(ScreenType::StartupScheme);
        Tap(ScreenManager::GetScreen(ScreenType::StartupScheme).As<MenuPage>()->GetItems().at(0));
        ASSERT_TRUE(StepUntil([] { return !ScreenManager::GetScreen(ScreenType::StartupScheme)->IsVisible(); }, 300));
        const GameObject& manual = *GameObject::Find("Manual");
        std::set<std::string> cut, whole;
        int frame = 0;
        const auto look = [&] {
            if (++frame % 4 != 0) return;
            const std::vector<Rect> lessons = LessonsDrawn();
            for (const auto& [box, text] : TextsDrawnOf(manual)) {
                const bool inView = kWholeView.Contains(box.Min()) && kWholeView.Contains(box.Max());
                const bool underALesson = std::ranges::any_of(lessons, [&](const Rect& l) { return l.Overlaps(box); });
                (inView && !underALesson ? whole : cut)
                    .insert(fmt::format("{} at zoom {}{}", text, CameraZoom::GetZoom(),
                                        underALesson ? ", under a lesson" : ""));
            }
        };
        for (const float zoom : {1.5F, 2.0F, 3.0F}) {
            // The camera may still be closing in on the player.
            Step(90);
            CameraZoom::SetZoom(CameraZoom::Change::Absolute, 1, zoom);
            ASSERT_TRUE(StepUntil([zoom] { return CameraZoom::GetZoom() == zoom; }, 60));
            for (const Vec2& goal : kAlongTheBays) {
                SCOPED_TRACE(fmt::format("zoom {}, walking to {}, {} from {}, {}", zoom, goal.x, goal.y, PlayerAt().x,
                                         PlayerAt().y));
                ASSERT_NO_FATAL_FAILURE(TapTo(goal, look));
            }
        }
        const std::string_view name = NameOf(static_cast<Language>(language));
        EXPECT_THAT(cut, testing::IsEmpty()) << name << ": cut by the edge of the screen or by a lesson";
        EXPECT_THAT(whole, testing::Not(testing::IsEmpty())) << name << ": no note ever shows in the close view";
    }
}

// Each time the tutorial is built it asks how to move, also when it is played again from the pause menu. The scheme
// chosen before stays in force until the question is answered.
TEST_F(TouchTutorialTest, AsksHowToMoveEachTimeItIsBuilt) {
    ASSERT_NO_FATAL_FAILURE(StartFromTheTitle(ControlScheme::TapToMove));
    TapAt(At("Pause"));
    AwaitScreen(ScreenType::Pause);
    Tap(Item(2));
    EXPECT_TRUE(StepUntil([] { return !LevelSession::Instance().running; }, 10));
    AwaitScreen(ScreenType::StartupScheme);
    ASSERT_TRUE(LevelSession::Instance().running) << "the level is built again under the question";
    EXPECT_EQ(MobileSettings::GetControlScheme(), ControlScheme::TapToMove);

    Tap(ScreenManager::GetScreen(ScreenType::StartupScheme).As<MenuPage>()->GetItems().at(1));
    Step(80);
    EXPECT_FALSE(ScreenManager::GetScreen(ScreenType::StartupScheme)->IsVisible());
    EXPECT_EQ(MobileSettings::GetControlScheme(), ControlScheme::VirtualStick);
    EXPECT_TRUE(Hud("Stick")->ActiveInHierarchy());
}

// The marker stays where the player taps it; a line said at the press is drawn above it, or below it where the view
// leaves no room above, whatever the zoom.
TEST_F(TouchTutorialTest, WhatIsSaidAtThePressKeepsClearOfTheUseMarker) {
    ASSERT_NO_FATAL_FAILURE(StartFromTheTitle(ControlScheme::TapToMove));
    TapTo(kPressLever);
    Step(15);
    ASSERT_TRUE(TouchHud::GetUseTarget());
    const CharacterPtr dummy = CharacterRegistry::FindByName("training").back();
    const CharacterPtr player = CharacterRegistry::GetPlayer();
    const GameObject& marker = *TouchHud::GetInstance()->Object().FindChild("UseMarker");

    const auto boxOf = [](const DrawList& list, std::size_t quad) {
        const auto& corners = list.Quads()[quad].corners;
        return Rect::Between(glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2]));
    };
    const auto join = [](std::optional<Rect>& into, const Rect& box) {
        into = into ? Rect::Between(glm::min(into->Min(), box.Min()), glm::max(into->Max(), box.Max())) : box;
    };
    // The whole level, the view a player usually has, and the closest.
    for (const float zoom : {1.0F, 2.0F, 3.0F}) {
        CameraZoom::SetZoom(CameraZoom::Change::Absolute, 1, zoom);
        Step(30);
        ASSERT_EQ(CameraZoom::GetZoom(), zoom);
        for (const CharacterPtr& speaker : {dummy, player}) {
            ASSERT_TRUE(StepUntil(
                [&] { return !dummy->GetSpeechBubble()->IsShowing() && !player->GetSpeechBubble()->IsShowing(); },
                900));
            speaker->GetSpeechBubble()->Show(LocalizedText::Get("say.dummy.3"), 120);
            Step(40);

            SceneComposer composer;
            const DrawList& list = composer.Compose();
            const GameObject& bubble = speaker->GetSpeechBubble()->Object();
            std::optional<Rect> said, markerBox;
            for (std::size_t quad = 0; quad < list.Quads().size(); ++quad) {
                const GameObject* owner = list.Owners()[quad] ? &list.Owners()[quad]->Object() : nullptr;
                if (owner && owner->IsInside(bubble)) join(said, boxOf(list, quad));
                if (owner && owner->IsInside(marker)) join(markerBox, boxOf(list, quad));
            }
            const std::string where = fmt::format("zoom {}, {}", zoom, speaker == dummy ? "the dummy" : "the player");
            ASSERT_TRUE(said && markerBox) << where;
            EXPECT_FALSE(said->Overlaps(*markerBox)) << where;
            EXPECT_TRUE(kWholeView.Contains(said->Min()) && kWholeView.Contains(said->Max())) << where;
        }
    }
}

}  // namespace
