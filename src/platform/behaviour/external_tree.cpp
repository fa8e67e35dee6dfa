/*
 * Hands out trees by name, each built on first use and then shared through one map, or builds one
 * from a definition written in place. A definition in place never enters the map, so it is built
 * anew at each reading.
 */
#include "platform/behaviour/external_tree.h"

#include <map>

#include "platform/assets/resources.h"
#include "platform/behaviour/tree_builder.h"
#include "platform/core/service.h"

namespace {

struct LoadedTrees {
    std::map<std::string, TreeRef, std::less<>> byName;
};

}  // namespace

TreeRef ExternalTree::Build(std::string name, const Node& file) {
    return std::make_shared<ExternalTree>(std::move(name), std::make_shared<TreeDefinition>(TreeBuilder::Build(file)));
}

TreeRef LoadTree(std::string_view name) {
    auto& loaded = Service<LoadedTrees>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    const Node& file = TreeBuilder::FindFile(name);
    if (!file) return nullptr;
    // The tree is built before it is stored, so a definition that fails leaves no entry behind.
    return loaded.emplace(name, ExternalTree::Build(std::string(name), file)).first->second;
}

bool HasTree(std::string_view name) {
    return !TreeBuilder::FindFile(name).IsNull();
}

std::vector<std::string> ListTrees() {
    std::vector<std::string> names = Resources::GetInstance().List("trees");
    std::erase_if(names, [](const std::string& name) { return name.find('/') != std::string::npos; });
    return names;
}

void ReadSetting(const Node& node, TreeRef& tree) {
    if (node.IsMap()) {
        tree = ExternalTree::Build(node.Where(), node);
        return;
    }
    tree = LoadTree(node.Text());
    // An empty name passes and leaves the setting without a tree.
    if (!tree && !node.Text().empty()) node.Fail("no tree '" + node.Text() + "'");
}
