#include "foundation/game_settings.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "session/level_session.h"
#include "session/scenes.h"
#include "support/menu_test.h"
#include "ui/hud/countdown_clock.h"
#include "ui/screens/letter_banner.h"
#include "ui/screens/lost_words.h"

namespace {

using LevelOverlaysTest = MenuTest;

TEST_F(LevelOverlaysTest, EveryLostBannerSpellsItsWordLeftToRight) {
    using namespace lost_banners;
    StartWithProgress(1);
    const std::string russian(kRussianSuffix);
    const std::vector<std::pair<std::string, std::string_view>> banners{{kScrapped, kScrappedWord},
                                                                        {kScrapped + russian, kScrappedWordRussian},
                                                                        {kCaught, kCaughtWord},
                                                                        {kCaught + russian, kCaughtWordRussian}};
    for (const auto& [prefab, word] : banners) {
        const Ref<GameObject> object = Spawn("extends: " + prefab);
        const Ref<LetterBanner> banner = object->GetComponent<LetterBanner>();
        bool complete = false;
        banner->SetCompletionAction([&complete] { complete = true; });
        banner->ShowWord(word);

        std::string spelt;
        float lastX = 0;
        const auto noteNewLetter = [&] {
            for (const Ref<GameObject>& child : object->Children()) {
                if (!child->GetComponent<Sprite>() || !child->ActiveSelf() || child->Position().x <= lastX) continue;
                lastX = child->Position().x;
                spelt += LabelPair(child).text.GetText();
            }
            return complete;
        };
        EXPECT_TRUE(StepUntil(noteNewLetter, 200));
        EXPECT_EQ(spelt, word);
        EXPECT_EQ(Camera::Main()->Object().Position(), Vec3(320, 180, -10));
        banner->DestroyParts();
    }
}

TEST_F(LevelOverlaysTest, TheClockIsCaptionedInThePlayersLanguage) {
    // The canteen at rush hour, which is timed.
    constexpr int kTimedLevel = 19;
    StartWithProgress(kTimedLevel);
    GameSettings::GetInstance().SetLanguage("German");
    GameSettings::GetInstance().Save();
    Relaunch();
    StartLevel(kTimedLevel);
    const auto ticking = [] { return CountdownClock::GetInstance() && CountdownClock::GetInstance()->IsLive(); };
    ASSERT_TRUE(StepUntil(ticking, 600));
    EXPECT_EQ(LabelPair(CountdownClock::GetInstance()->Object().FindChild("Title")).text.GetText(), "ZEIT:");
}

TEST_F(LevelOverlaysTest, AStandAloneLevelHasAPauseMenuOfItsOwn) {
    StartWithProgress(1);
    Scene::Load(scenes::kLevel);
    Step(10);
    EXPECT_EQ(Time::TimeScale(), 1);
    Press(Key::Escape);
    EXPECT_EQ(Time::TimeScale(), 0);

    Press(Key::Up, 2);
    const Ref<Sprite> speaker = GameObject::Find("Sound/Face")->GetComponent<Sprite>();
    Press(Key::Return);
    EXPECT_EQ(speaker->FrameName(), "pause_sound_off");
    Press(Key::Return);
    EXPECT_EQ(speaker->FrameName(), "pause_sound_on");

    Press(Key::Escape);
    EXPECT_FALSE(LevelSession::Instance().paused);
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
