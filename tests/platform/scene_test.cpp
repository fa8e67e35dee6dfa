/*
 * Checks the life of objects and components from content to destruction: loading scenes, building
 * prefabs, reporting errors, running callbacks and coroutines. Most tests write content as text,
 * spawn or load it, and look at the Probe components it makes. Probes note their life events in
 * one shared Diary, where order can be compared. Loads and cloud answers are held until a Step,
 * whereas Spawn and DestroyImmediate take effect at once.
 */
#include "platform/scene/scene.h"

#include <fstream>

#include "platform/assets/resources.h"
#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/coroutine.h"
#include "platform/services/cloud_store.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

// Cross is 3, so a mood's value is not its place in the list. Content gives moods by name, and an
// unknown name is answered with the names allowed.
NAMED_ENUM(ProbeMood, Calm = 2, Cross);

namespace {

// One list shared by all probes through Service, so that the order of events between different
// objects can be seen.
struct Diary {
    std::vector<std::string> lines;
};

// A component that makes the engine's calls visible: it notes waking, starting and going in the
// Diary, and hands each Update to a callback the test may set.
class Probe final : public Component {
public:
    // Ties content keys to fields; a key not listed here is an error when content is read. A
    // partner is given as a path from the probe's own object, such as ../B. A bare value, as in
    // Probe: 2, goes to count.
    void Declare(Settings& settings) override {
        settings.Add("count", count);
        settings.Add("mood", mood);
        settings.Add("partner", partner);
        settings.Add("prefab", prefab);
    }
    void Count() { ++count; }
    Coroutine CountEverySecond() {
        // Count stands in the loop's step, so it runs after each wait: the first count comes one
        // second in, not at once. The loop has no end of its own and relies on being stopped with
        // its object.
        for (;; Count()) co_await Wait::Seconds(1);
    }

    int count = 0;
    ProbeMood mood = ProbeMood::Calm;
    Ref<Probe> partner;
    PrefabName prefab;
    // Many probes leave this unset and Update calls it without a check, so an empty Callback must
    // do nothing when called.
    Callback onUpdate;

private:
    void Note(const char* what) { Service<Diary>().lines.push_back(Object().Name() + " " + what); }
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update() override { onUpdate(); }
    void OnDestroy() override { Note("gone"); }
};

class SceneTest : public EngineTest {
protected:
    void OnLaunch() override {
        EngineTest::OnLaunch();
        // Content can name a Probe only once it is registered, so this must come before a test
        // spawns or loads anything that uses it.
        Service<ComponentRegistry>().Add<Probe>();
    }
    // A path of "." is the root itself. The object must exist, since the result of FindPath is
    // used unchecked.
    static Ref<Probe> ProbeAt(const Ref<GameObject>& root, std::string_view path) {
        return root->FindPath(path)->GetComponent<Probe>();
    }
};

TEST_F(SceneTest, AllWakeBeforeAnyStartsAndLoadsWaitForTheEndOfTheFrame) {
    SetContent("scenes/a", "children: {A: {Probe: {}}, Late: {active: false, Probe: {}}, B: {Probe: {}}}");
    SetContent("scenes/b", "children: {}");
    Scene::Load("a");
    Step(2);
    // Late is inactive, so Find passes over it and its probe neither wakes nor starts.
    EXPECT_FALSE(GameObject::Find("Late"));
    const Ref<GameObject> a = GameObject::Find("A");
    const Ref<GameObject> b = GameObject::Find("B");
    b->KeepAcrossScenes();
    Scene::Load("b");
    // Load only asks for the change. A lives until the frame ends, and B, which was kept, writes
    // no "gone" line.
    EXPECT_TRUE(a);
    Step();
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_THAT(Service<Diary>().lines, ElementsAre("A awake", "B awake", "A start", "B start", "A gone"));
}

TEST_F(SceneTest, UsingADestroyedObjectIsLoggedAndTheFrameGoesOn) {
    const auto root = Spawn("children: {A: {Probe: {partner: ../B}}, B: {Probe: {}}, C: {Probe: {}}}");
    const Ref<Probe> a = ProbeAt(root, "A");
    const Ref<Probe> c = ProbeAt(root, "C");
    // Once B is destroyed, using the partner fails inside A's Update. The failure is logged under
    // A's path and component, and C still counts in both frames.
    a->onUpdate = [a] { a->partner->Count(); };
    c->onUpdate = {c, &Probe::Count};
    root->FindChild("B")->Destroy();
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Spawned/A (Probe): used a missing or destroyed Probe"));
    EXPECT_EQ(c->count, 2);
}

TEST_F(SceneTest, CallbacksCompareByOwnerAndOperationAndGoWithTheirOwner) {
    const Ref<Probe> a = ProbeAt(Spawn("Probe: {}"), ".");
    const Ref<Probe> b = ProbeAt(Spawn("Probe: {}"), ".");
    const Callback count{a, &Probe::Count};
    EXPECT_TRUE(count == Callback(a, &Probe::Count));
    EXPECT_FALSE(count == Callback(b, &Probe::Count));
    // The owner is the same but the operation is not. Closures, below, have neither to compare, so
    // even two copies of one are unequal.
    EXPECT_FALSE(count == Callback(a, &Probe::Destroy));
    const auto closure = [] {};
    EXPECT_FALSE(Callback(closure) == Callback(closure));

    Event<> event;
    // The first listener clears the event while it is being raised. The second still runs that
    // time, but not on the next raise, which leaves a count of 1.
    event.Add([&] { event.Clear(); });
    event.Add(count);
    event();
    event();
    EXPECT_EQ(a->count, 1);
    a->Object().DestroyImmediate();
    // A callback tied to an owner turns false when the owner goes, and calling it then does
    // nothing.
    EXPECT_FALSE(count);
    count();
}

TEST_F(SceneTest, AFailingListenerOrAnswerIsLoggedAndTheNextOneStillRuns) {
    const Ref<Probe> gone;
    int calls = 0;
    Event<> event;
    // In each pair the first listener fails on an empty Ref and the second must still run. The
    // event, the unloading and the cloud store's second answer add one call each, making 3.
    for (Event<>* raised : {&event, &Scene::Unloading()}) {
        raised->Add([gone] { gone->Count(); });
        raised->Add([&calls] { ++calls; });
    }
    FolderCloudStore store("");
    store.Request("first", [gone](const CloudStore::Answer&) { gone->Count(); });
    store.Request("second", [&calls](const CloudStore::Answer&) { ++calls; });
    SetContent("scenes/empty", "children: {}");

    event();
    Scene::Load("empty");
    Step();
    EXPECT_EQ(calls, 3);
    // The order shows the timing: event() fails first although the requests were made before it,
    // because answers wait for the Step. The scene unloads after them.
    EXPECT_THAT(TakeErrors(), ElementsAre("listener: used a missing or destroyed Probe",
                                          "answer to cloud key first: used a missing or destroyed Probe",
                                          "listener: used a missing or destroyed Probe"));
}

TEST_F(SceneTest, PrefabsExtendRepeatAndTakeParametersAndClonesPointAtTheirOwnParts) {
    SetContent("prefabs/kit", R"(
prefabs:
  base:
    params: {count: 1, extra: ~}
    Probe: {count: $count, partner: Cell1}
    children:
      Cell$i: {repeat: 3, at: [1, 0], step: [10, 0], Probe: $i}
      Extra: {if: $extra}
)");
    // The repeat makes Cell0 to Cell2, and the ~ here takes Cell0 away again. Extra is left out
    // because its parameter is empty, so two children remain.
    const auto made = Spawn("{extends: kit/base, with: {count: 7}, Probe: {mood: Cross}, children: {Cell0: ~}}");
    const auto clone = GameObject::Instantiate(*made);
    EXPECT_EQ(clone->ChildCount(), 2);
    EXPECT_EQ(ProbeAt(clone, ".")->count, 7);
    EXPECT_EQ(ProbeAt(clone, ".")->mood, ProbeMood::Cross);
    // The clone's partner must be the clone's own Cell1, not the one in the object it was copied
    // from.
    EXPECT_EQ(ProbeAt(clone, ".")->partner, ProbeAt(clone, "Cell1"));
    EXPECT_EQ(ProbeAt(clone, "Cell2")->count, 2);
    // The third cell has $i = 2: its count is 2 and its x is 1 + 2 * 10 = 21.
    EXPECT_EQ(clone->FindChild("Cell2")->Position().x, 21);
}

TEST_F(SceneTest, BrokenContentNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {{"Prob: {}", "unknown component 'Prob'"},
                                                         {"Probe: {cuont: 1}", "unknown key 'cuont'"},
                                                         {"Probe: {count: lots}", "whole number"},
                                                         {"Probe: {mood: Glad}", "Calm, Cross"},
                                                         {"Probe: {partner: Nobody}", "no object"},
                                                         {"Probe: {prefab: nothing}", "unknown Prefab"},
                                                         {"extends: nothing", "unknown Prefab 'nothing'"},
                                                         {"at: [1]", "[x, y]"},
                                                         {"layer: 2", "given twice"},
                                                         {"children: {Cell$i: {repeat: -2}}", "repeat -2 times"},
                                                         {"at: [1, 2}", "flow"},
                                                         {"name: \"ni\xc3ght\"", "UTF-8"}};
    for (const auto& [line, problem] : cases) {
        EXPECT_THAT([&] { Spawn(std::string("layer: 1\n") + line); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("inline:2: "), HasSubstr(problem))));
    }
    // Nesting this deep must be refused with a message that gives the line, not followed down
    // until the stack runs out.
    const std::string deep = "layer: 1\nnest: " + std::string(200000, '[') + std::string(200000, ']');
    EXPECT_THAT([&] { Spawn(deep); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("inline:2: "), HasSubstr("nested"))));
    SetContent("prefabs/loop", "extends: loop");
    EXPECT_THROW(Resources::GetInstance().LoadPrefab("loop"), ContentError);
}

TEST_F(SceneTest, AContentFileWithNothingInItIsBroken) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "scene_test_nothing.yaml";
    for (const char* text : {"", "# only a comment\n\n"}) {
        // The stream is a temporary, so it is closed at the end of this statement and the text is
        // on disk before ParseFile opens it.
        std::ofstream(file) << text;
        EXPECT_THAT([&] { Node::ParseFile(file); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(file.string() + ":1: holds nothing")));
    }
    std::filesystem::remove(file);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPositionUnderMirroredAndTurnedParents) {
    // The z scale of 0 cannot be divided by, yet the child must keep its place when the parent's
    // transform is undone.
    const auto parent = Spawn("{at: [10, 20, 5], rotation: 90, scale: [-2, 2, 0]}");
    const auto child = Spawn("at: [4, 6, 5]");
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->Position(), Vec3(4, 6, 5)), 1e-4F);
    parent->SetLocalPosition({11, 20, 5});
    // Moving the parent by 1 moves the child by 1 in the world: turning and scaling affect the
    // child's offset, not the parent's own shift.
    EXPECT_NEAR(child->Position().x, 5, 1e-4F);
    EXPECT_NEAR(parent->EulerAngles().z, 90, 1e-3F);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({30, 200, 310})), Vec3(30, 200, 310)), 1e-2F);
}

TEST_F(SceneTest, CoroutinesFollowScaledTimeAndEndWithTheirObject) {
    const Ref<Probe> probe = ProbeAt(Spawn("Probe: {}"), ".");
    probe->StartCoroutine(probe->CountEverySecond());
    // 130 frames are a little over two seconds, so two counts.
    Step(130);
    EXPECT_EQ(probe->count, 2);
    Time::SetTimeScale(0);
    Step(100);
    Time::SetTimeScale(1);
    // Switching the object off ends the coroutine for good. Switching it on again does not resume
    // it, or the next 100 frames would add to the count.
    probe->Object().SetActive(false);
    probe->Object().SetActive(true);
    Step(100);
    EXPECT_EQ(probe->count, 2);
}

}  // namespace
