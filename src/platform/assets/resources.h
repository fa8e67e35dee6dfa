#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/node.h"
#include "platform/core/ref.h"

class GameObject;

/// The content folder. Paths are relative to it, and each file is parsed when first needed, and once.
/// A broken file throws a ContentError.
class Resources {
public:
    /// Makes the definition of the prefab `name` (what follows the prefix); null when there is none.
    using PrefabSource = std::function<Node(std::string_view name)>;

    Resources();
    ~Resources();
    static Resources& GetInstance();

    std::optional<std::filesystem::path> FindFile(std::string_view path) const;
    std::optional<std::string> LoadText(std::string_view path) const;
    /// The parsed `path`.yaml; null when there is no such file.
    const Node& LoadYaml(std::string_view path);
    /// The files below `folder` with that extension, sorted, without the folder and the extension.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml") const;

    /// The prefab's inert original, for GameObject::Instantiate; empty when there is no such prefab.
    /// "a/b" is prefabs/a/b.yaml, or else the entry `b` under `prefabs:` in prefabs/a.yaml.
    Ref<GameObject> LoadPrefab(std::string_view name);
    bool HasPrefab(std::string_view name) { return !PrefabDefinition(name).IsNull(); }
    const Node& PrefabDefinition(std::string_view name);
    /// Every prefab in the prefabs folder that is not abstract.
    std::vector<std::string> ListPrefabs();
    /// Forgets the built original; copies are not affected.
    void UnloadPrefab(const GameObject& original);

    /// Lets another format, such as levels, stand behind the prefab names that start with `prefix`.
    void AddPrefabSource(std::string prefix, PrefabSource source);
    /// Makes `path`.yaml read as `content` from now on.
    void SetYaml(std::string_view path, Node content);

private:
    Node FindDefinition(std::string_view name);

    std::map<std::string, Node, std::less<>> files;
    std::map<std::string, Node, std::less<>> definitions;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> originals;
    std::map<std::string, PrefabSource, std::less<>> sources;
};
