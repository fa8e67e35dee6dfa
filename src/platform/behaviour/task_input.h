#pragma once

#include <optional>
#include <string>

#include "platform/assets/settings.h"
#include "platform/behaviour/behavior.h"

/// A task's setting that is either written in place or bound to a variable of the tree: `{variable: Name}`.
template <class T>
struct TaskInput {
    /// Null when the setting was not given.
    T* Find(const Behavior& behavior) {
        if (const auto shared = behavior.GetVariable<T>(variable)) return &shared->value;
        return constant ? &*constant : nullptr;
    }

    std::optional<T> constant;
    std::string variable;
};

template <class T>
void ReadSetting(const Node& node, TaskInput<T>& input) {
    if (node.IsMap()) {
        node.AllowKeys({"variable"});
        input.variable = node.Require("variable").Text();
    } else {
        input.constant = ReadAs<T>(node);
    }
}
