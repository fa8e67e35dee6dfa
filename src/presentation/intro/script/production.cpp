/*
 * Collects an intro's objects and timed tasks and turns them into one prefab definition. Objects
 * gather in roots under the module root they belong to, and tasks in tasksByTick, whose sorted
 * keys give BuildTree its timeline whatever the order of the calls to At. Finish only reads both,
 * so what is added afterwards is missing from the definition it returned.
 */
#include "presentation/intro/script/production.h"

#include <fmt/core.h>

#include "platform/core/time.h"
#include "session/layout/plan/node_edit.h"
#include "session/scenes.h"

namespace {

const PrefabName kFrame{"intro_sets/frame"};

Node Task(std::string_view name, Node settings) {
    // Has to come before the next statement, which moves the settings away.
    Node task = Node::Map(settings);
    task.Set(name, std::move(settings));
    return task;
}

}  // namespace

float StageDepth(float y) {
    return y / kViewHeight;
}

Node StandingAt(Vec2 point, float extraDepth) {
    return Node::Map().Set("at", PointNode(point).Append(Node::Number(StageDepth(point.y) + extraDepth)));
}

std::string Production::Add(std::string_view root, std::string_view nameStem, Node definition) {
    // One counter serves all roots and stems: stem a gives a.1, and stem b after it gives b.2.
    std::string name = fmt::format("{}.{}", nameStem, ++added);
    AddNamed(root, name, std::move(definition));
    return name;
}

void Production::AddNamed(std::string_view root, std::string_view name, Node definition) {
    roots.try_emplace(std::string(root), Node::Map()).first->second.Set(name, std::move(definition));
}

void Production::At(float seconds, std::string_view task, Node settings) {
    tasksByTick[Ticks(seconds)].push_back(Task(task, std::move(settings)));
}

Node Production::Finish(float seconds) const {
    Node children = Node::Map();
    for (const auto& [name, contents] : roots) children.Set(name, Node::Map().Set("children", contents));
    return Node::Map()
        .Set("extends", Word(kFrame))
        .Set("IntroTreeRunner", Node::Map().Set("tree", BuildTree(Ticks(seconds))))
        .Set("children", children);
}

// Each moment starts its tasks side by side and races them against the wait for the next moment. So only the clock
// moves the story on, and it does not matter that the tasks of a module share one done flag.
Node Production::BuildTree(int lastTick) const {
    Node steps = Node::List();
    Node starting = Node::List();
    int now = 0;
    // Closes the moment that began at now. With tasks at ticks 0 and 30 and the end at 100, the
    // waits are 30 and 70 ticks.
    const auto advanceTo = [&](int tick) {
        if (tick == now) return;
        const Node tasks = Task("Parallel", std::exchange(starting, Node::List()).Append(Word("Hold")));
        steps.Append(Task("Race", Node::List({tasks, Task("CutsceneWait", Node::Number(tick - now))})));
        now = tick;
    };
    for (const auto& [tick, tasks] : tasksByTick) {
        // The map is sorted, so this drops the tasks at the last tick and all later ones.
        if (tick >= lastTick) break;
        advanceTo(tick);
        for (const Node& task : tasks) starting.Append(task);
    }
    advanceTo(lastTick);
    return Node::Map().Set("do", steps.Append(Task("CutsceneExit", Word(scenes::kMenu))));
}

int Production::Ticks(float seconds) {
    return RoundToInt(seconds / Time::kFixedStep);
}

int Production::Frames(float seconds) {
    return RoundToInt(seconds * Time::kFramesPerSecond);
}
