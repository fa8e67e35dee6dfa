/*
 * Takes a task through its life: Tick enters and updates it, Abort leaves it, and `running` tells
 * Tick whether a hook ended it midway.
 */
#include "platform/behaviour/task.h"

#include "platform/behaviour/behavior.h"

TaskStatus Task::Tick() {
    if (!running) {
        running = true;
        OnStart();
    }
    // A hook that stopped the tree has aborted this task. Running makes everything above it return untouched.
    if (!running) return TaskStatus::Running;
    const TaskStatus status = OnUpdate();
    if (!running) return TaskStatus::Running;
    // A result also leaves through Abort, which ends children still running, such as the losers of
    // a race.
    if (status != TaskStatus::Running) Abort();
    return status;
}

void Task::Abort() {
    if (!running) return;
    // Cleared before the hooks run, so an OnEnd that stops the tree again finds nothing to do
    // here.
    running = false;
    for (const std::shared_ptr<Task>& child : children) child->Abort();
    OnEnd();
}

GameObject& Task::Object() const {
    return owner->Object();
}

std::shared_ptr<Task> Task::CloneFor(Behavior& behavior) const {
    std::shared_ptr<Task> clone = copy(*this);
    clone->owner = behavior;
    for (std::shared_ptr<Task>& child : clone->children) child = child->CloneFor(behavior);
    return clone;
}

void Task::Awake() {
    OnAwake();
    for (const std::shared_ptr<Task>& child : children) child->Awake();
}

void Task::Pause(bool paused) {
    if (!running) return;
    OnPause(paused);
    for (const std::shared_ptr<Task>& child : children) child->Pause(paused);
}
