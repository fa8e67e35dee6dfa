/*
 * Small behaviour tree tasks that keep lists of characters and wait. The list tasks change the
 * contents of a shared list in place, so other tasks that hold the same list see the result. The
 * wait fixes its end time at the start and only compares it with the clock afterwards.
 */
#include "npc/tasks/bookkeeping_tasks.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

/// A source that holds less than this counts as unset.
constexpr float kShortestSourcedWait = 0.1F;
constexpr float kDefaultWaitTime = 1;

void SetSelfListTask::OnStart() {
    auto self = Owner().GetVariable<NpcList>(tree_variables::kSelf);
    if (!self) {
        Log::Info("{}: the tree declares no list {}", Object().Name(), tree_variables::kSelf);
        self = std::make_shared<SharedNpcList>();
        Owner().SetVariable(tree_variables::kSelf, self);
    }
    // Replaces the contents, so a repeated start leaves one entry, not two.
    self->value.assign(1, Object().GetComponent<NpcBrain>());
}

void ClearNpcListTask::OnStart() {
    if (variable) variable->value.clear();
}

void PruneCharacterListTask::Declare(Settings& settings) {
    NpcListTask::Declare(settings);
    settings.Add("comparison", comparison);
    settings.Add("count", count);
}

TaskStatus PruneCharacterListTask::OnUpdate() {
    if (!variable) return TaskStatus::Failure;
    // Has to come before the size is taken. Of three members with one destroyed, two remain, so
    // More with a count of 2 fails.
    std::erase(variable->value, nullptr);
    const int size = static_cast<int>(variable->value.size());
    switch (comparison) {
        case CountComparison::Fewer: return SucceedIf(size < count);
        case CountComparison::More: return SucceedIf(size > count);
        case CountComparison::Equal: return SucceedIf(size == count);
    }
    return TaskStatus::Failure;
}

void ReadSetting(const Node& node, SecondsRange& range) {
    const Vec2 bounds = node.IsScalar() ? Vec2(node.Float()) : ReadAs<Vec2>(node);
    range = {bounds.x, bounds.y};
}

void NpcWaitTask::Declare(Settings& settings) {
    settings.Add("range", range);
    settings.Add("source", source);
    settings.Add("waitTime", waitTime);
}

void NpcWaitTask::Validate(const Node& where, const VariableTable& variables) const {
    RequireVariable<float>(where, variables, source);
    RequireVariable<float>(where, variables, waitTime.variable);
}

void NpcWaitTask::OnReset() {
    waitTime = {kDefaultWaitTime, {}};
}

void NpcWaitTask::OnStart() {
    float& seconds = *waitTime.Find(Owner());
    seconds = 0;
    if (const auto given = Owner().GetVariable<float>(source)) seconds = given->value;
    // With a range of 2 to 4, a source of 1.5 waits 1.5 seconds, while 0.05 is replaced by a draw.
    // The draw goes through the reference, so a bound variable receives it.
    if (std::abs(seconds) < kShortestSourcedWait) seconds = Random::Range(range.least, range.most);
    endTime = Time::Now() + seconds;
}

TaskStatus NpcWaitTask::OnUpdate() {
    return RunUntil(endTime < Time::Now());
}

void NpcWaitTask::OnPause(bool paused) {
    if (paused) {
        pauseTime = Time::Now();
    } else {
        // Moves the end by the length of the pause: paused at 10 and resumed at 14, an end of 12
        // becomes 16. Relies on a pause having set pauseTime first.
        endTime += Time::Now() - pauseTime;
    }
}
