/*
 * Runs one Behavior's own copy of a tree: SetTree clones the tasks and variables, Play only arms
 * them, and Update ticks the root until it gives a result.
 */
#include "platform/behaviour/behavior.h"

#include "platform/behaviour/tree_builder.h"

constexpr int kAfterOtherComponents = 1000;

void Behavior::SetTree(TreeRef newTree) {
    Stop();
    tree = std::move(newTree);
    root = tree ? tree->definition->root->CloneFor(*this) : nullptr;
    variables = tree ? tree->definition->variables.Clone() : VariableTable{};
    awoken = false;
}

void Behavior::Play() {
    playing = root != nullptr;
}

void Behavior::Stop() {
    playing = false;
    // The local copy keeps the root alive through the abort, since an OnEnd hook may install
    // another tree.
    if (const std::shared_ptr<Task> stopped = root) stopped->Abort();
}

int Behavior::UpdateOrder() const {
    return kAfterOtherComponents;
}

void Behavior::Update() {
    if (!playing) return;
    // A task may replace the tree that it is part of.
    const std::shared_ptr<Task> ticked = root;
    if (paused != pauseCondition()) {
        paused = !paused;
        ticked->Pause(paused);
    }
    if (paused) return;
    if (!std::exchange(awoken, true)) ticked->Awake();
    if (ticked->Tick() != TaskStatus::Running) playing = false;
}
