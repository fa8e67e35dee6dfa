#pragma once

#include <memory>
#include <string_view>

#include "platform/behaviour/external_tree.h"
#include "platform/behaviour/shared_variable.h"
#include "platform/scene/component.h"

class Task;

/// Runs a behaviour tree on its object: one tick a frame, after the other components have updated. Tasks that end
/// hand on to the next within the same tick, and a tick allocates nothing. A tree that ends stays ended.
class Behavior final : public Component {
public:
    /// Stops the old tree and installs this one, with fresh tasks and variables, without starting it.
    void SetTree(TreeRef newTree);
    const TreeRef& Tree() const { return tree; }

    /// Runs the tree from its root, from the next tick on. Does nothing while it is playing already.
    void Play();
    /// Aborts whatever is running. Variables and the tasks' own fields keep their values.
    void Stop();
    bool IsPlaying() const { return playing; }
    /// The tree is not ticked while the condition holds, and then goes on where it was.
    void PauseWhile(Condition condition) { pauseCondition = std::move(condition); }

    /// Null when the tree has no such variable of that type.
    template <class T>
    std::shared_ptr<Shared<T>> GetVariable(std::string_view name) const {
        return variables.Find<T>(name);
    }
    void SetVariable(std::string_view name, std::shared_ptr<SharedVariable> variable) {
        variables.Set(name, std::move(variable));
    }
    /// Does nothing when the tree has no such variable of that type.
    template <class T>
    void SetVariableValue(std::string_view name, T value) {
        if (const auto variable = GetVariable<T>(name)) variable->value = std::move(value);
    }

private:
    int UpdateOrder() const override;
    void Update() override;
    void OnDisable() override { Stop(); }

    TreeRef tree;
    std::shared_ptr<Task> root;
    VariableTable variables;
    Condition pauseCondition;
    bool awoken = false;
    bool playing = false;
    bool paused = false;
};
