/*
 * Decides how each composite turns its children's results into its own. A composite ticks its
 * children from OnUpdate and answers Running while it waits, so the next tick comes back to it.
 * The sequence family shares one cursor, which OnStart rewinds; the optional, inverting and
 * looping tasks run SequenceTask's update and translate what it returns.
 */
#include "platform/behaviour/composites.h"

#include "platform/assets/settings.h"
#include "platform/behaviour/behavior.h"
#include "platform/core/random.h"

void CompositeTask::Declare(Settings& settings) {
    settings.Require("do", steps);
}

TaskStatus SequenceTask::Advance(TaskStatus goOn) {
    for (; next < children.size(); ++next) {
        const TaskStatus status = children[next]->Tick();
        if (status != goOn) return status;
    }
    return goOn;
}

void RandomSelectorTask::OnStart() {
    SelectorTask::OnStart();
    // Fills the slots from the last down, each from those not yet settled: with three children,
    // slot 2 and then slot 1.
    for (int left = static_cast<int>(children.size()); left > 1; --left) {
        std::swap(children[left - 1], children[Random::Range(0, left)]);
    }
}

TaskStatus ParallelTask::OnUpdate() {
    const bool first = !std::exchange(begun, true);
    bool finished = true;
    for (const std::shared_ptr<Task>& child : children) {
        // After the first pass, a child that is not running has succeeded, as a failure would have
        // ended this task. Ticking it again would restart it.
        if (!first && !child->IsRunning()) continue;
        const TaskStatus status = child->Tick();
        if (status == TaskStatus::Failure || !IsRunning()) return status;
        finished = finished && status == TaskStatus::Success;
    }
    return RunUntil(finished);
}

TaskStatus RaceTask::OnUpdate() {
    for (const std::shared_ptr<Task>& child : children) {
        const TaskStatus status = child->Tick();
        if (status != TaskStatus::Running || !IsRunning()) return status;
    }
    return RunUntil(children.empty());
}

TaskStatus OptionalTask::OnUpdate() {
    return RunUntil(SequenceTask::OnUpdate() != TaskStatus::Running);
}

TaskStatus InvertTask::OnUpdate() {
    const TaskStatus status = SequenceTask::OnUpdate();
    return status == TaskStatus::Running ? status : SucceedIf(status == TaskStatus::Failure);
}

void LoopTask::OnStart() {
    SequenceTask::OnStart();
    rounds = 0;
}

TaskStatus LoopTask::Loop(TaskStatus wanted, TaskStatus whenSpent) {
    const TaskStatus status = SequenceTask::OnUpdate();
    if (status == TaskStatus::Running) return status;
    if (status == wanted) return TaskStatus::Success;
    // With a limit of 3, two rounds lead to another and the third gives `whenSpent`. Without a
    // limit nothing is counted.
    if (limit > 0 && ++rounds >= limit) return whenSpent;
    // Rewinds the cursor only; LoopTask's own OnStart would also clear the count of rounds.
    SequenceTask::OnStart();
    return TaskStatus::Running;
}

void RepeatTask::Declare(Settings& settings) {
    LoopTask::Declare(settings);
    settings.Add("times", limit);
}

void UntilSuccessTask::Declare(Settings& settings) {
    LoopTask::Declare(settings);
    settings.Add("attempts", limit);
}

void ChanceTask::Declare(Settings& settings) {
    settings.Require("percent", percent);
}

TaskStatus ChanceTask::OnUpdate() {
    return SucceedIf(Random::Range(0, 100) < percent);
}

void AtLeastTask::Declare(Settings& settings) {
    settings.Require("variable", variable);
    settings.Require("value", value);
}

void AtLeastTask::Validate(const Node& where, const VariableTable& variables) const {
    RequireVariable<int>(where, variables, variable);
}

TaskStatus AtLeastTask::OnUpdate() {
    return SucceedIf(Owner().GetVariable<int>(variable)->value >= value);
}
