#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/node.h"
#include "platform/behaviour/shared_variable.h"
#include "platform/core/ref.h"

class Behavior;
class GameObject;
class Settings;

enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

inline TaskStatus SucceedIf(bool condition) {
    return condition ? TaskStatus::Success : TaskStatus::Failure;
}
inline TaskStatus RunUntil(bool done) {
    return done ? TaskStatus::Success : TaskStatus::Running;
}

/// One node of a behaviour tree. Loading makes an inert original that holds the settings; each Behavior runs a copy
/// of it, so a task must be copyable and its other fields start afresh whenever a tree is installed.
///
/// A hook may stop, replace or destroy its own tree. Callbacks bound to a task are dropped with the tree.
class Task : public Tracked, public std::enable_shared_from_this<Task> {
public:
    virtual ~Task() = default;

    /// Names the fields that the tree's file may set (settings.h). A bare value sets the first.
    virtual void Declare(Settings& /*settings*/) {}
    /// Called on the original once the whole tree is read, to `Fail` on what does not go together.
    virtual void Validate(const Node& /*where*/, const VariableTable& /*variables*/) const {}

    /// Starts the task unless it is running, and updates it.
    TaskStatus Tick();
    /// Ends the task and those below it without a result.
    void Abort();
    bool IsRunning() const { return running; }

protected:
    /// Puts the defaults into an original, before its settings are read.
    virtual void OnReset() {}
    /// Once, before the tree first runs.
    virtual void OnAwake() {}
    /// Each time the task is entered.
    virtual void OnStart() {}
    /// In the same frame as OnStart, and then every frame for as long as it answers Running.
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    /// The tree is held up, or goes on, while this task is running.
    virtual void OnPause(bool /*paused*/) {}
    /// After a result, and when aborted.
    virtual void OnEnd() {}

    Behavior& Owner() const { return *owner; }
    /// The object whose tree this is.
    GameObject& Object() const;

    /// For Validate: fails unless the tree declares `name` as a T. An empty name passes.
    template <class T>
    static void RequireVariable(const Node& where, const VariableTable& variables, const std::string& name) {
        if (!name.empty() && !variables.Find<T>(name)) {
            where.Fail("the tree has no variable '" + name + "' of the type that is needed here");
        }
    }

    /// Free text, from the setting `comment` that every task has.
    std::string comment;
    std::vector<std::shared_ptr<Task>> children;

private:
    friend class Behavior;
    friend class TaskRegistry;
    friend class TreeBuilder;

    std::shared_ptr<Task> CloneFor(Behavior& behavior) const;
    void Awake();
    void Pause(bool paused);

    std::shared_ptr<Task> (*copy)(const Task&) = nullptr;
    Ref<Behavior> owner;
    bool running = false;
};
