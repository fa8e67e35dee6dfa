#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/node.h"
#include "platform/core/math.h"

/// How level files are reached: the game and the bake tool each have their own way to the content folder.
struct ContentFiles {
    /// Parses `path`.yaml; null when there is none.
    std::function<Node(const std::string& path)> load;
    /// The YAML files of a folder, sorted, without folder and extension.
    std::function<std::vector<std::string>(const std::string& folder)> list;
};

/// One entry of a level, laid over the kind that it names.
struct LevelEntry {
    std::string label;
    Node settings;
};

/// A level's text with what it extends folded in, and the kinds that its entries may name.
class LevelSource {
public:
    /// `Level()` is null when there is no such level.
    LevelSource(const std::string& name, const ContentFiles& files);

    const Node& Level() const { return level; }
    /// The entries of a map from labels to one or more places. A label names the entries' kind unless they say
    /// `kind`; an entry that has `ownKey` needs no kind at all.
    std::vector<LevelEntry> Entries(std::string_view section, const Node& labelled, std::string_view ownKey) const;
    std::vector<LevelEntry> Entries(std::string_view section, std::string_view ownKey) const {
        return Entries(section, level[section], ownKey);
    }
    /// A kind's name, or a map of changes to the one that it calls its `kind`, as full settings.
    Node Resolve(std::string_view section, const Node& entry) const;
    /// Where the prefab puts its child of that name, from its own place, as its file and those it extends say;
    /// empty when none of them places such a child.
    std::optional<Vec2> PlaceInPrefab(const std::string& prefab, std::string_view child) const;

private:
    std::optional<Vec2> PlaceInPrefab(const std::string& prefab, std::string_view child, const Node& arguments,
                                      int depth) const;
    void AddKinds(const Node& library);
    /// Replaces each `events` entry whose kind has `members` by those that the level does not name itself.
    void UnpackBundles();
    void AddMembers(const Node& bundle);

    ContentFiles files;
    Node level;
    Node kinds;
};
