/*
 * Steps a small three-frame sheet through an animator and reads the result from the sprite on the
 * same object. SetUp registers the sheet, spawns an object that uses it and hooks the animator's
 * two callbacks, so a test plays a clip, steps, and then compares the shown frame, the collected
 * events and the completion count.
 */
#include "platform/render/sprite_animator.h"

#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class SpriteAnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SheetData sheet;
        for (const char* name : {"a", "b", "c"}) sheet.frames.push_back({name, {0, 0, 4, 6}, 2, 6});
        sheet.clips = {{"idle", {{0}, {1}}},
                       {"strike", {{0, 1}, {1, 2}, {2, 3}}, 10, false},
                       {"spin", {{0}, {1}, {2}}, 60, true, 1}};
        SpriteSheets::GetInstance().Add("test", sheet);
        object = Spawn("SpriteAnimator: test");
        animator = object->GetComponent<SpriteAnimator>();
        animator->onEvent = [this](int event) { events.push_back(event); };
        animator->onCompleted = [this] { ++completions; };
    }

    std::string_view Shown() const { return object->GetComponent<Sprite>()->FrameName(); }

    Ref<GameObject> object;
    Ref<SpriteAnimator> animator;
    std::vector<int> events;
    int completions = 0;
};

// A restart by Play would put the clip back on "a" each round, and "b" would never come. Idle
// holds a frame for six steps, so six more bring it round to "a".
TEST_F(SpriteAnimatorTest, TheDefaultClipPlaysWhenShownAndIsNotRestartedByPlay) {
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_EQ(Shown(), "a");
        animator->Play("idle");
        Step();
    }
    EXPECT_EQ(Shown(), "b");
    Step(6);
    EXPECT_EQ(Shown(), "a");
}

TEST_F(SpriteAnimatorTest, AClipThatPlaysOnceRaisesEveryEventAndStaysOnItsLastFrame) {
    animator->Play("strike", 600);
    Step(5);
    EXPECT_THAT(events, ElementsAre(1, 2, 3));
    EXPECT_EQ(completions, 1);
    // Switching the object off and on must not start the finished clip again, which would show
    // "a".
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(Shown(), "c");
}

TEST_F(SpriteAnimatorTest, ACallbackMayChangeTheClipAndReplaceItself) {
    animator->onEvent = [this](int event) {
        if (event != 2) return;
        animator->onEvent = nullptr;
        animator->Play("idle");
    };
    animator->Play("strike", 600);
    Step();
    EXPECT_TRUE(animator->IsPlaying("idle"));
    EXPECT_EQ(animator->CurrentFrame(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(SpriteAnimatorTest, ALoopRepeatsFromItsLoopFrameAndStandsStillWithTime) {
    animator->Play("spin");
    // One frame a step: from a to b, to c, and back to b. A loop from frame 0 would show a here.
    Step(3);
    EXPECT_EQ(Shown(), "b");
    Time::SetTimeScale(0);
    Step(3);
    EXPECT_EQ(Shown(), "b");
}

TEST_F(SpriteAnimatorTest, AnInactiveCopyHasItsSpriteAndBounds) {
    const Ref<GameObject> hidden = Spawn("{active: false, at: [10, 20], scale: [-2, 1, 1], SpriteAnimator: test}");
    // The width is 4 * 2 = 8, and the left side lies at 10 - 2 * 2 = 6. The pivot is midway across
    // the frame, so mirroring leaves both sides in place.
    EXPECT_EQ(hidden->GetComponent<Sprite>()->WorldBounds(), (Rect{6, 20, 8, 6}));
}

TEST_F(SpriteAnimatorTest, UnknownNamesAreErrorsThatChangeNothing) {
    animator->Play("waltz");
    animator->GetSprite()->SetFrame("z");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
    EXPECT_TRUE(animator->IsPlaying("idle"));
    EXPECT_EQ(Shown(), "a");
    EXPECT_ANY_THROW(Spawn("SpriteAnimator: {library: test, clip: waltz}"));
    EXPECT_ANY_THROW(Spawn("Sprite: test/z"));
}

}  // namespace
