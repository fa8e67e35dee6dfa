#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "presentation/intro/intro_objects.h"
#include "presentation/intro/intro_scene_boot.h"
#include "presentation/intro/level_intro.h"
#include "session/scenes.h"
#include "support/game_test.h"

namespace {

class IntroTest : public GameTest {
protected:
    /// Plays an intro that waits that many ticks and leaves.
    void StartIntro(int ticks) {
        SetContent("trees/intros/Test", "do: [CutsceneWait: " + std::to_string(ticks) + ", CutsceneExit: menu]");
        SetContent("prefabs/intros/intro3", R"(
IntroTreeRunner: intros/Test
children:
  Objects: {children: {a: {SpriteAnimator: hud/slot}, b: {SpriteAnimator: hud/slot}}}
)");
        IntroSceneBoot::SetIntroIndex(3);
        Scene::Load(scenes::kIntro);
        Step(2);
        Scene::Unloading().Add([this] { ++sceneChanges; });
    }

    int sceneChanges = 0;
};

TEST_F(IntroTest, WaitsFiftyTicksASecondAndLeavesForTheMenu) {
    StartIntro(100);
    EXPECT_FALSE(GameObject::Find("Skip"));
    Step(115);
    EXPECT_TRUE(GameObject::Find("Skip"));
    EXPECT_TRUE(LevelIntro::IsActive());
    Step(10);
    EXPECT_EQ(Scene::CurrentName(), scenes::kMenu);
    EXPECT_FALSE(LevelIntro::IsActive());
}

TEST_F(IntroTest, AnySkipChangesTheSceneOnceWheneverItComes) {
    // From well before the intro's own exit, in its 60th frame, to just before.
    for (const int frame : {40, 43, 44, 45, 46, 57}) {
        SCOPED_TRACE(frame);
        Relaunch();
        sceneChanges = 0;
        StartIntro(50);
        Step(frame);
        Input::PushClick(GameObject::Find("Skip")->Position());
        Step(4);
        Input::PushKeyPress(Key::Escape);
        Step(60);
        EXPECT_EQ(sceneChanges, 1);
    }
}

TEST_F(IntroTest, TheSkipButtonAndEscapeEachEndALongIntro) {
    for (const bool byKey : {true, false}) {
        Relaunch();
        StartIntro(5000);
        Step(40);
        byKey ? Input::PushKeyPress(Key::Escape) : Input::PushClick(GameObject::Find("Skip")->Position());
        Step(25);
        EXPECT_EQ(Scene::CurrentName(), scenes::kMenu);
    }
}

TEST_F(IntroTest, ObjectsActByNameUpToTheFirstUnknownOne) {
    StartIntro(5000);
    IntroObjects::Play("a,, x b\n", IntroObjectAction::Play, 0, 0);
    EXPECT_TRUE(IntroObjects::IsDone());
    EXPECT_FALSE(GameObject::Find("b"));

    const Ref<GameObject> a = GameObject::Find("a");
    IntroObjects::Play("a", IntroObjectAction::FadeOut, 10, 0);
    EXPECT_FALSE(IntroObjects::IsDone());
    ASSERT_TRUE(StepUntil(IntroObjects::IsDone, 15));
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->GetComponent<Sprite>()->GetColor().a, 1);
}

}  // namespace
