#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ExternalTree;
class Node;
struct TreeDefinition;

/// A tree, or none. As a setting it is written as the tree's name: `tree: Base`.
using TreeRef = std::shared_ptr<const ExternalTree>;

/// A loaded behaviour tree with a name. It never changes and any number of Behaviors can run it at once, since each
/// keeps its own tasks and variables. The file format is in docs/content.md.
class ExternalTree {
public:
    ExternalTree(std::string name, std::shared_ptr<const TreeDefinition> definition)
        : name(std::move(name)), definition(std::move(definition)) {}

    /// From a generated definition, shaped like a tree's file. Throws a ContentError when it is wrong.
    static TreeRef Build(std::string name, const Node& file);
    /// Another instance of the same tree.
    TreeRef Instantiate() const { return std::make_shared<ExternalTree>(*this); }

    const std::string& Name() const { return name; }

private:
    friend class Behavior;

    std::string name;
    std::shared_ptr<const TreeDefinition> definition;
};

/// content/trees/`name`.yaml, read when first needed and once; none when there is no such file.
TreeRef LoadTree(std::string_view name);
bool HasTree(std::string_view name);
/// The names of all trees, without the folders of parts that they include.
std::vector<std::string> ListTrees();

void ReadSetting(const Node& node, TreeRef& tree);
