/*
 * Plays cutscene intros frame by frame and checks their timing, their modules, their skipping and
 * the scripts they are built from. IntroTest either starts an intro by index or puts a small stage
 * with given tasks in its place, and sceneChanges counts how often the intro scene is left. Most
 * module tests start an action directly and count the frames until its IsDone turns true. Task
 * times are in ticks of a fiftieth of a second, while frames run at sixty a second, so 50 ticks
 * are 60 frames. EveryIntroTest repeats the playing and skipping for each intro in the catalog.
 */
#include <fmt/core.h>

#include <functional>
#include <set>

#include "audio/audio_manager.h"
#include "foundation/localized_text.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "platform/scene/scene.h"
#include "presentation/intro/cutscene_tasks.h"
#include "presentation/intro/intro_catalog.h"
#include "presentation/intro/intro_scene_boot.h"
#include "presentation/intro/intro_tree_runner.h"
#include "presentation/intro/modules/intro_camera_point.h"
#include "presentation/intro/script/intro_script.h"
#include "session/scenes.h"
#include "support/game_test.h"
#include "ui/widgets/text_label.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// A format pattern: doubled braces come out as single ones and the lone {} takes the task list.
// The name g stands under both Dialogue and Objects on purpose, so that a test can see which of
// the two a module picks.
constexpr std::string_view kStage = R"(
extends: intro_sets/frame
IntroTreeRunner: {{tree: {{do: [{}]}}}}
children:
  Dialogue: {{children: {{g: {{Sprite: intros/props/note}}}}}}
  Objects: {{children: {{a: {{SpriteAnimator: hud/slot}}, b: {{SpriteAnimator: hud/slot}}, g: {{SpriteAnimator: hud/slot}}}}}}
  Emitters: {{children: {{e: {{extends: intro_sets/notes}}}}}}
  TweenPoints: {{children: {{p: {{at: [420, 180]}}}}}}
  CameraPoints: {{children: {{far: {{at: [420, 180], IntroCameraPoint: 2}}}}}}
)";

class IntroTest : public GameTest {
protected:
    void StartIntro(int index) {
        IntroSceneBoot::SetIntroIndex(index);
        Scene::Load(scenes::kIntro);
        Step(2);
        // Listening starts after the intro has loaded, so its own arrival is not counted. Each
        // call adds another listener, so a test that counts changes over several runs must call
        // StartIntro once and reload the scene itself.
        Scene::Unloading().Add([this] { ++sceneChanges; });
    }
    /// Plays these tasks on a small stage.
    void StartTasks(std::string_view tasks = "Hold") {
        const Node stage = Node::Parse(fmt::format(fmt::runtime(kStage), tasks), "stage");
        // The source answers every path under intros/ with this stage, so any index would do. The
        // lambda keeps its own copy of the node, as it is called after this function's local is
        // gone.
        Resources::GetInstance().AddPrefabSource("intros/", [stage](std::string_view) { return stage; });
        StartIntro(0);
    }
    // Gives 0 when the condition already holds and -1 when it does not come true within the limit,
    // so a test can expect "never" as a plain number.
    int FramesUntil(bool (*done)(), int most = 300) {
        const int start = Time::FrameCount();
        return StepUntil(done, most) ? Time::FrameCount() - start : -1;
    }
    static Ref<GameObject> Part(std::string_view path) { return GameObject::Find("Intro")->FindPath(path); }
    static std::string Subtitle() { return GameObject::Find("Subtitles/Label")->GetComponent<Text>()->GetText(); }

    int sceneChanges = 0;
};

TEST_F(IntroTest, WaitsFiftyTicksASecondAndLeavesForTheMenu) {
    StartTasks("CutsceneWait: 100, CutsceneExit: menu");
    EXPECT_FALSE(GameObject::Find("Skip"));
    // 100 ticks are 120 frames. With the two that StartIntro steps, this reaches frame 117,
    // shortly before the exit, and the ten below go past it.
    Step(115);
    EXPECT_TRUE(GameObject::Find("Skip"));
    EXPECT_TRUE(LevelIntro::IsActive());
    Step(10);
    EXPECT_EQ(Scene::CurrentName(), scenes::kMenu);
    EXPECT_FALSE(LevelIntro::IsActive());
    // Only leaving by a skip hands the screen's sleep back to the system.
    EXPECT_TRUE(Display::GetInstance().keepAwake);
}

TEST_F(IntroTest, AnIndexWithoutAnIntroPlaysTheFirst) {
    // The two values just outside the valid range, one at each end.
    for (const int index : {-1, IntroCatalog::kCount}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(IntroCatalog::GetPrefab(index), IntroCatalog::GetPrefab(0));
        EXPECT_EQ(IntroCatalog::GetDuration(index), 66);
    }
}

TEST_F(IntroTest, AnySkipChangesTheSceneOnceWheneverItComes) {
    // From well before the intro's own exit, in its 60th frame, to just before.
    for (const int frame : {40, 43, 44, 45, 46, 57}) {
        SCOPED_TRACE(frame);
        Relaunch();
        sceneChanges = 0;
        StartTasks("CutsceneWait: 50, CutsceneExit: menu");
        Step(frame);
        // Up to three things ask to leave here: this click, the Escape four frames later and, for
        // the late frames, the intro's own exit. Only one of them may change the scene.
        Input::PushClick(GameObject::Find("Skip")->Position());
        Step(4);
        Input::PushKeyPress(Key::Escape);
        Step(60);
        EXPECT_EQ(sceneChanges, 1);
    }
}

TEST_F(IntroTest, AnIntroWithoutATreeCanStillBeSkipped) {
    // Without a tree no task can end the intro, so reaching the menu below is the work of the
    // Escape press alone.
    const Node stage = Node::Parse("extends: intro_sets/frame\nIntroTreeRunner: {}", "stage");
    Resources::GetInstance().AddPrefabSource("intros/", [stage](std::string_view) { return stage; });
    StartIntro(0);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("has no tree")));
    Step(40);
    EXPECT_TRUE(Display::GetInstance().keepAwake);
    Input::PushKeyPress(Key::Escape);
    Step(30);
    EXPECT_EQ(Scene::CurrentName(), scenes::kMenu);
    EXPECT_FALSE(Display::GetInstance().keepAwake);
}

TEST_F(IntroTest, TheSkipButtonHoldsOnlyItsLabelAndThePointerStaysHidden) {
    StartTasks();
    Step(40);
    const Ref<GameObject> skip = GameObject::Find("Skip");
    ASSERT_TRUE(skip->ActiveInHierarchy());
    EXPECT_EQ(skip->ChildCount(), 1);
    EXPECT_EQ(TextLabel(skip->FindChild("Label")).GetText(), LocalizedText::GetUpper(TextKey{"intro.skip"}));
    // Neither moving the mouse nor the second pad button may show the pointer or leave the intro.
    // The stage holds by itself, so the later change to the menu comes from Action1.
    Input::Push(MouseMoveEvent{{200, 100}});
    Input::PushPadPress(PadControl::Action2);
    Step(20);
    EXPECT_FALSE(Display::GetInstance().cursorVisible);
    EXPECT_NE(Scene::CurrentName(), scenes::kMenu);
    Input::PushPadPress(PadControl::Action1);
    Step(25);
    EXPECT_EQ(Scene::CurrentName(), scenes::kMenu);
}

TEST_F(IntroTest, ObjectsActByNameUpToTheFirstUnknownOne) {
    StartTasks();
    // The list has an empty entry and the unknown name x before b. The empty one is passed over, x
    // ends the list, and b is never reached, yet the action still counts as done.
    IntroObjects::Play("a,, x b\n", IntroObjectAction::Play, 0, 0);
    EXPECT_TRUE(IntroObjects::IsDone());
    EXPECT_FALSE(GameObject::Find("b"));

    const Ref<GameObject> a = GameObject::Find("a");
    IntroObjects::Play("a", IntroObjectAction::FadeOut, 10, 0);
    // 10 ticks are 0.2 seconds, which is 12 frames at sixty a second.
    EXPECT_EQ(FramesUntil(IntroObjects::IsDone), 12);
    EXPECT_FALSE(a->ActiveSelf());
    // The fade leaves the object inactive but puts its alpha back, so showing it again does not
    // bring up an invisible sprite.
    EXPECT_EQ(a->GetComponent<Sprite>()->GetColor().a, 1);

    IntroObjects::Play("a", static_cast<IntroObjectAction>(6), 0, 0);
    EXPECT_FALSE(IntroObjects::IsDone());
}

TEST_F(IntroTest, TasksFireOnceTakeNamesFromTheirCommentAndDoNotWaitForALateCall) {
    // The repeat reaches the group task up to 30 times, but the task acts on the first pass only.
    // The second tint has a delay of 50 ticks, and the tasks after it go on without waiting for
    // it.
    StartTasks(R"(Repeat: {times: 30, do: [CutsceneGroup: {comment: g}]}, CutsceneTint: {names: e, action: Hide},
                  CutsceneTint: {names: e, delay: 50}, CutsceneObjects: a, CutsceneWait: 100, CutsceneEnd)");
    Step(2);
    const Ref<GameObject> group = Part("Dialogue/g");
    EXPECT_TRUE(group->ActiveSelf());
    // Hidden by hand, the group would show up again if a later pass of the repeat fired the task
    // once more.
    group->SetActive(false);
    Step(35);
    EXPECT_FALSE(group->ActiveSelf());
    EXPECT_TRUE(GameObject::Find("a"));
    // At this point a is already shown, though it comes after the delayed tint in the list, while
    // e is still waiting. The 60 frames that follow cover the delay of 50 ticks.
    EXPECT_FALSE(GameObject::Find("e"));
    Step(60);
    EXPECT_TRUE(GameObject::Find("e"));
    // More than 0 rules out both an intro that had already ended and one that never does.
    // CutsceneEnd ends the intro without leaving its scene.
    EXPECT_GT(FramesUntil(LevelIntro::Ended), 0);
    EXPECT_EQ(Scene::CurrentName(), scenes::kIntro);
}

TEST_F(IntroTest, SubtitlesTypeHoldAndFinishEvenWithoutALimit) {
    // The path leads to no text, so the default is shown, in capitals that include the accented
    // letter. Without a limit the whole line is there at once, and its hold of 50 ticks gives the
    // 60 frames below.
    StartTasks("CutsceneSubtitle: {lines: [{path: /nowhere, default: Café}], hold: 50}, CutsceneObjects: a, Hold");
    Step(2);
    EXPECT_EQ(Subtitle(), "CAFÉ");
    EXPECT_NEAR(FramesUntil(TypewriterText::Finished), 60, 3);
    EXPECT_EQ(Subtitle(), "");

    TypewriterText::Show("ÄBCDEF", 500, 50, 4);
    Step(3);
    // Typing counts letters, not bytes: Ä takes two bytes in UTF-8, so cutting by bytes would show
    // one letter less, or half of one.
    EXPECT_EQ(Subtitle(), "ÄB");
    Step(2);
    EXPECT_EQ(Subtitle(), "ÄBCDEF");

    // Longer lines are drawn smaller, and the lengths sit at the edges of the steps: 164 letters
    // still get 1.5 and 165 get 1.3, while 199 get 1.1 and 200 get 1.0. No frame is stepped in
    // between, so Show has to set the scale itself.
    for (const auto& [length, scale] : {std::pair{164, 1.5F}, {165, 1.3F}, {180, 1.2F}, {199, 1.1F}, {200, 1.0F}}) {
        TypewriterText::Show(std::string(length, 'A'), 75, 150, -1);
        EXPECT_EQ(GameObject::Find("Subtitles/Label")->LocalScale().x, scale) << length;
    }
    Step(70);
    TypewriterText::Show("ABC", 1, 1, -1);
    Step(60);
    EXPECT_EQ(Subtitle(), "");
    EXPECT_FALSE(TypewriterText::Finished()) << "a negative limit shows nothing and never ends";
}

TEST_F(IntroTest, ASubtitleCutShortBySkippingDoesNotEndTheNextIntrosFirstLine) {
    const std::string line(60, 'A');
    StartTasks(fmt::format(
        "CutsceneWait: 60, CutsceneSubtitle: {{lines: [{{path: /nowhere, default: {}}}], limit: 60, hold: 100}}, Hold",
        line));
    // Ten of sixty letters means that the skip falls in the middle of the typing, with a finish
    // still to come that must not carry over.
    ASSERT_TRUE(StepUntil([] { return Subtitle().size() == 10; }, 120));
    Input::PushKeyPress(Key::Escape);
    ASSERT_TRUE(StepUntil([] { return Scene::CurrentName() == scenes::kMenu; }, 60));

    // The same intro again: its line comes after the wait, and is typed out and held in full.
    Scene::Load(scenes::kIntro);
    Step(2);
    ASSERT_TRUE(StepUntil([&line] { return Subtitle() == line; }, 200));
    // The hold of 100 ticks is 120 frames, so after 60 the line is only halfway through it and
    // must still stand in full.
    Step(60);
    EXPECT_EQ(Subtitle(), line);
    EXPECT_FALSE(TypewriterText::Finished());
}

TEST_F(IntroTest, EachLineTypeEndsWhenAndHowItShould) {
    struct Case {
        LineType type;
        std::string line;
        int frames;
        std::string_view picture;
        bool showing;
    };
    // A fade of 10 takes 12 frames, or 11 when it starts in the frame that another ends in.
    const Case cases[] = {
        {LineType::Cut, "clip_0", 0, "clip_0", true},
        {LineType::Cut, "nobody", 0, "plain", true},
        {LineType::OutAndInAtOnce, "clip_0", 12, "clip_0", false},
        {LineType::CrossFade, "clip_0", 12, "clip_0", true},
        {LineType::ViaDefault, "clip_0", 12, "clip_0", true},
        {LineType::FadeIn, "clip_0", 12, "clip_0", true},
        {LineType::FadeOut, "clip_0", 12, "plain", false},
        {LineType::OutThenIn, "clip_0", 23, "clip_0", true},
        {LineType::Sequence, "clip_0,,clip_1", 67, "clip_1", true},
        {LineType::Sequence, "1,2,3,4,5,6,7,8", -1, "plain", true},
    };
    StartTasks();
    const Ref<GameObject> panel = Part("Dialogue/LinePanel");
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.type) + " " + c.line);
        // All cases share one panel, so the dialogue is set up anew before each.
        IntroDialogue::Init(GameObject::Find("Intro"), "");
        IntroDialogue::Say(c.line, c.type, 10, 0, 2);
        EXPECT_EQ(FramesUntil(IntroDialogue::IsDone), c.frames);
        EXPECT_EQ(panel->GetComponent<Sprite>()->FrameName(), c.picture);
        EXPECT_EQ(panel->ActiveSelf(), c.showing);
        // The back panel may not stay on after a change of any type, nor in the sequence that
        // never ends, where it would show behind the line panel.
        EXPECT_FALSE(Part("Dialogue/BackPanel")->ActiveSelf());
    }
    // A sheet that holds a picture named like the intro shows it for every line.
    IntroDialogue::Init(GameObject::Find("Intro"), "clip_1");
    IntroDialogue::Say("clip_0", LineType::Cut, 10, 0, 1);
    EXPECT_EQ(panel->GetComponent<Sprite>()->FrameName(), "clip_1");
}

TEST_F(IntroTest, GroupsAndTheCoverFadeInThenOut) {
    StartTasks();
    IntroGroups::Play("g", IntroVisibility::FadeInThenOut, 10, 5, 7, 20);
    EXPECT_EQ(FramesUntil(IntroGroups::IsDone), 45);
    EXPECT_FALSE(Part("Dialogue/g")->ActiveSelf());

    IntroSprites::Play(CoverLook::White, IntroVisibility::FadeInThenOut, 10, 0, 0, 0);
    // Find does not return hidden objects, so the cover is looked up while it shows and the
    // reference is kept for the check after the fade.
    const Ref<Sprite> cover = GameObject::Find("Cover")->GetComponent<Sprite>();
    EXPECT_EQ(FramesUntil(IntroSprites::IsDone), 13);
    EXPECT_FALSE(cover->Object().ActiveSelf());
    IntroSprites::Play(CoverLook::Blinds, IntroVisibility::Show, 0, 0, 0, 0);
    // No frame is stepped before the checks, so this call itself must turn the blinds into a cover
    // that spans the whole view.
    IntroSprites::CoverThen({});
    EXPECT_EQ(cover->GetColor().r, 1);
    EXPECT_GE(cover->WorldBounds().width, kViewWidth);
}

TEST_F(IntroTest, TweensPreferGroupsAndTheCameraIsDoneOnArrival) {
    StartTasks();
    IntroTweens::Play("g", "p", IntroTweenKind::To, Ease::Linear, 1, LoopType::Restart, 1, 1);
    // Two seconds: one for the move and one for the delay, which is the last argument.
    EXPECT_EQ(FramesUntil(IntroTweens::IsDone), 120);
    // Positions in a stage count from the corner of a 640 × 360 view and world positions from its
    // centre, so 420 becomes 420 - 320 = 100. The object of the same name stays where it was, as
    // the group wins.
    EXPECT_EQ(Part("Dialogue/g")->Position().x, 100);
    EXPECT_EQ(Part("Objects/g")->LocalPosition().x, 0);
    IntroTweens::Play("a", "p", IntroTweenKind::From, Ease::Linear, 0, LoopType::Restart, 1, 0);
    // A tween of no length is done within the call, before any frame passes.
    EXPECT_TRUE(IntroTweens::IsDone());

    IntroCamera::MoveTo("far", Ease::Linear, 2, 0.5F);
    // The move takes half a second and the zoom two. Being done depends on the move alone, so the
    // zoom is then a quarter of the way from 1 to 2, at 1.25.
    EXPECT_EQ(FramesUntil(IntroCamera::IsDone), 30);
    EXPECT_EQ(Camera::Main()->Object().Position(), Vec3(100, 0, -10));
    EXPECT_NEAR(Camera::Main()->Zoom(), 1.25F, 0.01F);
    IntroCamera::MoveTo("nowhere", Ease::Linear, 0, 0);
    // A point that does not exist is never reached, so a script waiting for it would wait for
    // good.
    EXPECT_EQ(FramesUntil(IntroCamera::IsDone, 5), -1);
}

TEST_F(IntroTest, ASkeletonsCameraPointKeepsItsViewInBounds) {
    const Ref<GameObject> root = Spawn("IntroTreeRunner: {}");
    root->GetComponent<IntroTreeRunner>()->BuildSkeleton();
    for (const std::string_view panel : {"Dialogue/BackPanel", "Dialogue/LinePanel"}) {
        const Ref<Sprite> sprite = root->FindPath(panel)->GetComponent<Sprite>();
        EXPECT_EQ(sprite->FrameName(), "clip_0") << panel;
        EXPECT_EQ(sprite->GetMaterial()->shader, Shader::Find("Tint/Plain")) << panel;
    }
    IntroCameraPoint& point = *root->FindPath("CameraPoints/Start")->GetComponent<IntroCameraPoint>();
    point.zoom = 3;
    // The view of 640 × 360 divided by 3, with 213.3 cut to a whole number.
    EXPECT_EQ(point.GetViewSize(), Vec2(213, 120));

    point.zoom = 2;
    point.SetPosition({300, 80, 0});
    point.GetViewRect();
    EXPECT_TRUE(point.CheckBounds());
    point.ClampToBounds();
    // At zoom 2 the view is 320 × 180. Its right edge may reach 320, so x stops at 320 - 160 =
    // 160. For y the limit is tighter: 38 + 90 puts the top edge at 128, not at 180.
    EXPECT_EQ(point.GetPosition(), Vec3(160, 38, 0));
}

TEST_F(IntroTest, EveryCueHasAClipAndPlaysInItsChannelsCategory) {
    for (const SoundCue cue : EnumValues<SoundCue>()) {
        EXPECT_TRUE(Audio::LoadClip(SoundCueCatalog::GetCue(cue).clipPath)) << NameOf(cue);
    }
    AudioManager& audio = AudioManager::Instance();
    audio.Init();
    // Channels 1 and 2 share a category, and a channel outside the known ones is treated like
    // channel 0. Reset comes after each pass so that the category read next is the one the next
    // Play set.
    for (const auto& [channel, category] : {std::pair{0, 5}, {1, 6}, {2, 6}, {3, 7}, {-1, 5}}) {
        SoundCueCatalog::Play(SoundCue::Clink, CueAction::Play, CueChannel{channel}, Playback::Once, Onset::Immediate);
        EXPECT_EQ(ToInt(audio.FindEntry(SoundCueCatalog::GetCue(SoundCue::Clink))->category), category);
        SoundCueCatalog::Reset();
    }
}

TEST_F(IntroTest, EachCueActionSilencesALoopAndAnUnknownCueIsHarmless) {
    StartTasks();
    const auto play = [](SoundCue cue, CueAction action) {
        SoundCueCatalog::Play(cue, action, CueChannel::Quiet, Playback::Loop, Onset::Immediate);
    };
    const auto silent = [] { return !AudioManager::Instance().IsPlaying(SoundCueCatalog::GetCue(SoundCue::Stars)); };
    for (const CueAction action : {CueAction::Pause, CueAction::Stop, CueAction::FadeOut}) {
        SCOPED_TRACE(NameOf(action));
        play(SoundCue::Stars, CueAction::Play);
        // Cue 100 stands for no sound. Playing it and then pausing, stopping or fading it must
        // leave the running Stars loop alone, which the check ten frames on confirms.
        play(SoundCue{100}, CueAction::Play);
        play(SoundCue{100}, action);
        Step(10);
        EXPECT_FALSE(silent());
        play(SoundCue::Stars, action);
        // Pausing and stopping take effect within the call, whereas a fade is still heard at first
        // and gets up to 600 frames to die away.
        EXPECT_EQ(silent(), action != CueAction::FadeOut);
        EXPECT_TRUE(StepUntil(silent, 600));
    }
}

TEST_F(IntroTest, AMistakeInAScriptNamesItsLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{say: 1, Nobody: idle}", "not in this shot"},
        {"{say: 1, Clip: cartwheel}", "cartwheel"},
        {"{say: 1, view: moon}", "moon"},
        {"{say: 1, sound: Kazoo}", "Kazoo"},
        {"{say: 99}", "intro.market.99"},
        {"{say: 1, zoom: 2}", "zoom"},
        {"{say: 1, Clip: FadeInThenOut}", "only a sprite"},
        {"{say: 1, music: Pause}", "nothing is playing"},
        {"{say: 1, by: Clip, panel: FadeOut}", "cannot leave"},
    };
    for (const auto& [beat, complaint] : cases) {
        Relaunch();
        // The faulty beat always lands on the third line of the script, so the message has to
        // contain :3 as well as the words of the complaint.
        SetContent("intros/market", fmt::format("- set: office\n  beats:\n    - {}", beat));
        EXPECT_THAT([] { Resources::GetInstance().LoadPrefab(IntroCatalog::GetPrefab(2)); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(":3"), HasSubstr(complaint))));
    }
}

TEST_F(IntroTest, EachModulePlaysItsPartInTheStory) {
    // Everything the trees of the intros that the campaign plays ask of their modules, with every kind of request.
    std::set<std::string> asked;
    // Tasks can sit inside other tasks, such as a repeat, so the search goes down through every
    // list and map. It has to be a std::function because a plain lambda cannot call itself by
    // name. A CutsceneSprite with the action Show, for example, adds both "CutsceneSprite" and
    // "CutsceneSprite Show".
    std::function<void(const Node&)> collect = [&](const Node& node) {
        if (node.IsList()) std::ranges::for_each(node.Items(), collect);
        if (!node.IsMap()) return;
        for (const auto& [key, value] : node.Entries()) {
            if (key.Text().starts_with("Cutscene")) {
                asked.insert(key.Text());
                for (const char* field : {"action", "type", "kind"}) {
                    if (value.IsMap() && value[field])
                        asked.insert(fmt::format("{} {}", key.Text(), value[field].Text()));
                }
            }
            collect(value);
        }
    };
    for (const int intro : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15}) {
        collect(
            IntroScript::Build(IntroCatalog::GetScript(intro), IntroCatalog::GetDuration(intro))["IntroTreeRunner"]);
    }
    std::vector<std::string> everything{"CutsceneSubtitle", "CutsceneCamera", "CutsceneExit", "CutsceneSound"};
    // The second argument only tells the template which enum to list; its value is not used. A
    // value added to one of these enums fails the test until some listed intro uses it.
    const auto all = [&]<NamedEnum E>(std::string_view task, E /*kind*/) {
        for (const E value : EnumValues<E>()) everything.push_back(fmt::format("{} {}", task, NameOf(value)));
    };
    all("CutsceneObjects", IntroObjectAction{});
    all("CutsceneTint", IntroEmitterAction{});
    all("CutsceneGroup", IntroVisibility{});
    all("CutsceneSprite", IntroVisibility{});
    all("CutsceneDialogue", LineType{});
    all("CutsceneTween", IntroTweenKind{});
    // Playing is what a sound task does unless it is told otherwise.
    for (const CueAction action : {CueAction::Pause, CueAction::Stop, CueAction::FadeOut}) {
        everything.push_back(fmt::format("CutsceneSound {}", NameOf(action)));
    }
    EXPECT_THAT(asked, testing::IsSupersetOf(everything));
}

class EveryIntroTest : public IntroTest, public testing::WithParamInterface<int> {};

TEST_P(EveryIntroTest, ShowsEachLineAndLastsItsTime) {
    LocalizedTextStore::Load();
    StartIntro(GetParam());
    std::vector<std::string> lines;
    std::string last;
    int frames = 0;
    // The frame limit ends the loop for an intro that never leaves, which then fails the check of
    // its length. Subtitle is read only while the scene is still the intro, since its label
    // belongs there.
    for (; Scene::CurrentName() == scenes::kIntro && frames < 8000; ++frames, Step()) {
        const std::string now = Subtitle();
        // A line is noted when the label turns empty, by which time last holds its fully typed
        // form. Two lines with no empty frame between them would be noted as one, and a line still
        // showing when the scene ends would be missed.
        if (now.empty() && !last.empty()) lines.push_back(last);
        last = now;
    }
    EXPECT_NEAR(frames * Time::kFrameSeconds, IntroCatalog::GetDuration(GetParam()), 0.2);
    EXPECT_THAT(logged, Not(Contains(HasSubstr("The intro has no"))));

    std::vector<std::string> written;
    const auto key = [&] {
        // The number follows the size of the list, so the keys run .1, .2, .3 until the first
        // unknown one. A gap in the numbering would therefore cut the expected lines short.
        return fmt::format("intro.{}.{}", IntroCatalog::GetScript(GetParam()), written.size() + 1);
    };
    while (LocalizedTextStore::IsKnownKey(key())) written.push_back(LocalizedText::GetUpper(key()));
    EXPECT_EQ(lines, written);
}

TEST_P(EveryIntroTest, CanBeSkippedAndLeavesNothingBehind) {
    // In the opening fade, and in the middle of things.
    for (const int frame : {0, 300 + 7 * GetParam()}) {
        StartIntro(GetParam());
        Step(frame);
        // At frame 0 the button does not exist yet, so the key is the only way. Later on, intros
        // with an even index use the key and the others the button.
        const bool byKey = frame == 0 || GetParam() % 2 == 0;
        byKey ? Input::PushKeyPress(Key::Escape) : Input::PushClick(GameObject::Find("Skip")->Position());
        Step(25);
        ASSERT_EQ(Scene::CurrentName(), scenes::kMenu);
        // Sounds may still be fading when the menu appears, so they get another second before
        // silence is demanded.
        Step(60);
        for (const SoundCue cue : EnumValues<SoundCue>()) {
            EXPECT_FALSE(AudioManager::Instance().IsPlaying(SoundCueCatalog::GetCue(cue))) << NameOf(cue);
        }
    }
}

TEST_P(EveryIntroTest, SkipsCleanlyFromAnyFrameByKeyOrButtonOnceOrOften) {
    // Each skip is a list of presses: of the key (0) or the button (1), with the frames before the next.
    struct Press {
        bool button;
        int framesAfter;
    };
    const std::vector<std::vector<Press>> ways = {
        {{false, 0}},
        {{true, 0}},
        {{false, 1}, {false, 0}},
        {{true, 3}, {false, 0}},
        {{false, 9}, {true, 0}},
        std::vector<Press>(20, {false, 1}),
    };
    const auto press = [this](const Press& one) {
        // Until it shows, the button has nothing to offer and the key stands in.
        const Ref<GameObject> button = GameObject::Find("Skip");
        if (one.button && button) {
            Input::PushClick(button->Position());
        } else {
            Input::PushKeyPress(Key::Escape);
        }
        Step(one.framesAfter);
    };
    // Every few frames of the opening, then all through, and about the intro's own exit.
    const int length = RoundToInt(IntroCatalog::GetDuration(GetParam()) * Time::kFramesPerSecond);
    std::vector<int> frames;
    // For an intro of 66 seconds with index 0 the length is 3960 frames. The loops then give 0 to
    // 40 in steps of 5, 45 to 3565 in steps of 440, and 3900 to 3963 in steps of 7. The last of
    // these fall after the intro has left by itself, when a press must not set off a second
    // change.
    for (int frame = GetParam() % 5; frame < 45; frame += 5) frames.push_back(frame);
    for (int frame = 45 + 29 * GetParam(); frame < length - 60; frame += length / 9) frames.push_back(frame);
    for (int frame = length - 60 + GetParam() % 7; frame < length + 4; frame += 7) frames.push_back(frame);

    // Each from the menu that the last one left, as the gallery plays them.
    StartIntro(GetParam());
    for (std::size_t run = 0; run < frames.size(); ++run) {
        const std::vector<Press>& way = ways[run % ways.size()];
        SCOPED_TRACE(fmt::format("frame {}, way {}", frames[run], run % ways.size()));
        if (run > 0) {
            Scene::Load(scenes::kIntro);
            Step(2);
        }
        // Loading the intro from the menu was itself a scene change, so the count starts over only
        // after it.
        sceneChanges = 0;
        Step(frames[run]);
        for (const Press& each : way) press(each);
        ASSERT_TRUE(StepUntil([] { return Scene::CurrentName() == scenes::kMenu; }, 40));
        // Long enough for a second, late change of scene to show up in the count.
        Step(90);
        EXPECT_EQ(sceneChanges, 1);
        EXPECT_EQ(Scene::CurrentName(), scenes::kMenu);
        EXPECT_FALSE(LevelIntro::IsActive());
        EXPECT_FALSE(GameObject::Find("Intro"));
        EXPECT_FALSE(GameObject::Find("Cover"));
        for (const SoundCue cue : EnumValues<SoundCue>()) {
            EXPECT_FALSE(AudioManager::Instance().IsPlaying(SoundCueCatalog::GetCue(cue))) << NameOf(cue);
        }
    }
}

// The range ends before kCount, so every catalog index runs, also those that
// EachModulePlaysItsPartInTheStory leaves out.
INSTANTIATE_TEST_SUITE_P(Intros, EveryIntroTest, testing::Range(0, IntroCatalog::kCount));

}  // namespace
