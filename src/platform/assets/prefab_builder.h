#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/node.h"

class Component;
class GameObject;

/// Turns a prefab or scene definition (docs/content.md) into an inert tree of objects. The whole tree is laid out
/// before any setting is read, so that settings can point at any part of it.
class PrefabBuilder {
public:
    static std::unique_ptr<GameObject> Build(std::string_view name, const Node& definition);
    /// The definition with its parameters filled in: from `arguments` (its user's `with`), or else its defaults.
    static Node Fill(const Node& definition, const Node& arguments);

private:
    void ApplyPrefab(GameObject& object, const Node& definition, const Node& arguments);
    void Apply(GameObject& object, const Node& definition);
    void ApplyProperty(GameObject& object, const NodeEntry& entry);
    void ApplyComponent(GameObject& object, const NodeEntry& entry);
    void ApplyChildren(GameObject& parent, const NodeEntry& entry);
    GameObject* ApplyChild(GameObject& parent, const Node& name, const Node& definition);
    void ReadSettings(GameObject& object);

    std::unordered_map<const Component*, std::vector<Node>> layers;
    /// Removed parts are kept, so that no address in `layers` is used again.
    std::vector<std::shared_ptr<void>> removed;
    int depth = 0;
};
