/*
 * Runs small behaviour trees written in YAML and compares the diary they leave with an expected
 * string. Build parses the text, Run plays the tree on a new object, and Diary steps the frames
 * and hands back what was written. Tasks and fixture share one TreeDiary service, so notes from
 * several trees land in one string, and text written between two Diary calls opens the next
 * result.
 */
#include "platform/assets/settings.h"
#include "platform/behaviour/behavior.h"
#include "platform/behaviour/task_registry.h"
#include "support/engine_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

struct TreeDiary {
    std::string text;
    Callback onNote;
};

/// Writes its letter when it starts, and "!" when it is cut short.
class NoteTask final : public Task {
    void Declare(Settings& settings) override {
        settings.Add("letter", letter);
        settings.Add("frames", frames);
        settings.Add("fails", fails);
    }
    void OnStart() override {
        // Set before the callback, which may end this task at once: OnEnd must then find zero or
        // more, not the -1 of an earlier run.
        left = frames;
        Service<TreeDiary>().text += letter;
        Service<TreeDiary>().onNote();
    }
    // With frames at 2, two updates return Running while left drops to 0; the third finishes and
    // leaves -1, which tells OnEnd that the task was not cut short.
    TaskStatus OnUpdate() override { return left-- > 0 ? TaskStatus::Running : SucceedIf(!fails); }
    void OnEnd() override {
        if (left >= 0) Service<TreeDiary>().text += "!";
    }

    std::string letter;
    int frames = 0;
    bool fails = false;
    int left = 0;
};

namespace {

class BehaviourTest : public EngineTest {
protected:
    void OnLaunch() override {
        EngineTest::OnLaunch();
        Service<TaskRegistry>().Add<NoteTask>();
    }
    static TreeRef Build(const std::string& yaml) {
        return ExternalTree::Build("Test", Node::Parse(yaml, "test.yaml"));
    }
    Ref<Behavior> Run(const TreeRef& tree) {
        const Ref<Behavior> behavior = GameObject::Create("Host")->AddComponent<Behavior>();
        behavior->SetTree(tree);
        behavior->Play();
        return behavior;
    }
    /// What the tasks wrote, with a dot at the end of each frame.
    std::string Diary(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            Service<TreeDiary>().text += ".";
        }
        return std::exchange(Service<TreeDiary>().text, {});
    }
};

TEST_F(BehaviourTest, CompositesRunTheirChildrenInTheRightFrames) {
    SetContent("trees/part", "do: [Note: p, Note: q]");
    // In the Parallel case with frames: 2, b finishes on its third update and c starts in that
    // same frame, which gives "ab.", ".", "c." and ".".
    const std::pair<std::string, std::string> cases[] = {
        {"Note: a, Note: {letter: b, frames: 1}, Note: c", "ab.c..."},
        {"Note: {letter: a, fails: true}, Note: b", "a...."},
        {"Selector: [Note: {letter: a, fails: true}, Note: b, Note: c], Note: d", "abd...."},
        {"Parallel: [Note: a, Note: {letter: b, frames: 2}], Note: c", "ab..c.."},
        {"Parallel: [Note: {letter: a, frames: 9}, Note: {letter: b, frames: 1, fails: true}], Note: c", "ab.!..."},
        {"Race: [Note: {letter: a, frames: 9}, Note: {letter: b, frames: 1}], Note: c", "ab.!c..."},
        {"Optional: [Chance: 0, Note: a], Invert: [Chance: 0], Chance: 100, Note: b", "b...."},
        {"Repeat: [Note: {letter: a, fails: true}]", "a.a.a.a."},
        {"Repeat: {times: 2, do: [Note: a]}, Note: b", "a.ab..."},
        {"UntilSuccess: {attempts: 2, do: [Note: {letter: a, fails: true}]}, Note: b", "a.a..."},
        {"UntilFailure: [Note: a, Chance: 0], Note: b", "ab...."},
        {"RandomSelector: [Chance: 0, Note: a, Chance: 0], Include: part, Hold, Note: b", "apq...."},
    };
    for (const auto& [steps, expected] : cases) {
        const Ref<Behavior> behavior = Run(Build("do: [" + steps + "]"));
        EXPECT_EQ(Diary(4), expected) << steps;
        // Destroying the host ends its running tasks, so a Note still running after four frames
        // would put its "!" into the next case's diary.
        behavior->Object().DestroyImmediate();
    }
}

TEST_F(BehaviourTest, APauseHoldsTheTreeAndAStopSendsItBackToItsRoot) {
    const Ref<Behavior> behavior =
        Run(Build("do: [Note: a, Note: {letter: b, frames: 2}, Note: {letter: c, frames: 9}]"));
    bool paused = false;
    behavior->PauseWhile([&] { return paused; });
    EXPECT_EQ(Diary(1), "ab.");
    paused = true;
    EXPECT_EQ(Diary(5), ".....");
    paused = false;
    // The pause uses up none of b's frames: left is still 1, so one more update returns Running,
    // and the next finishes b and starts c.
    EXPECT_EQ(Diary(2), ".c.");
    behavior->Stop();
    behavior->Play();
    // The "!" comes from c, cut short by Stop before this frame is stepped.
    EXPECT_EQ(Diary(1), "!ab.");
}

TEST_F(BehaviourTest, ATaskMayReplaceOrDestroyItsOwnTree) {
    const TreeRef tree = Build("do: [Parallel: [Sequence: [Note: a, Note: b], Note: c]]");
    const Ref<Behavior> behavior = Run(tree);
    Callback& onNote = Service<TreeDiary>().onNote;
    onNote = [&] {
        // Cleared first, so that z's own note does not replace the tree again.
        onNote = nullptr;
        behavior->SetTree(Build("do: [Note: z]"));
        behavior->Play();
    };
    // Neither b nor c starts once a has replaced the tree, and z waits for the next frame.
    EXPECT_EQ(Diary(2), "a!.z.");

    behavior->SetTree(tree);
    behavior->Play();
    onNote = [&] { behavior->Object().DestroyImmediate(); };
    EXPECT_EQ(Diary(2), "a!..");
}

TEST_F(BehaviourTest, VariablesBelongToOneInstallation) {
    const TreeRef tree = Build("{variables: {Count: Int}, do: [AtLeast: {variable: Count, value: 1}, Note: a]}");
    const Ref<Behavior> set = Run(tree);
    Run(tree);
    set->SetVariableValue("Count", 1);
    // Both hosts run the tree, but a single "a" appears, since the other host's Count stays below
    // 1.
    EXPECT_EQ(Diary(1), "a.");
    set->SetTree(tree);
    EXPECT_EQ(set->GetVariable<int>("Count")->value, 0);
}

TEST_F(BehaviourTest, MistakesAreReportedWithTheirLine) {
    SetContent("trees/loop", "do: [Include: loop]");
    const std::pair<std::string, std::string> cases[] = {
        {"Nope", "test.yaml:2: unknown task 'Nope'"},
        {"Note: {leter: a}", "test.yaml:2: unknown key 'leter'"},
        {"AtLeast: {variable: Count, value: 1}", "test.yaml:2: the tree has no variable 'Count'"},
        {"Repeat", "test.yaml:2: 'do' is missing"},
        {"Include: absent", "test.yaml:2: no tree 'absent'"},
        {"Include: loop", "includes itself"},
    };
    for (const auto& [step, message] : cases) {
        // The step is put on the second line of the YAML, hence "test.yaml:2". Build alone must
        // throw, before anything plays.
        EXPECT_THAT([yaml = "do:\n  - " + step] { Build(yaml); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

}  // namespace
