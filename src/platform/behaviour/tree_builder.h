#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/behaviour/task.h"

/// What a Behavior copies when a tree is installed.
struct TreeDefinition {
    std::shared_ptr<Task> root;
    VariableTable variables;
};

/// Turns a tree's file, and those it includes, into a definition.
class TreeBuilder {
public:
    static TreeDefinition Build(const Node& file);
    /// Null when there is no such tree.
    static const Node& FindFile(std::string_view name);

private:
    std::shared_ptr<Task> BuildFile(const Node& file);
    std::shared_ptr<Task> BuildStep(const Node& step);
    std::shared_ptr<Task> BuildTask(const Node& name, const Node& value);

    VariableTable variables;
    std::vector<std::pair<const Task*, Node>> built;
    int includeDepth = 0;
};
