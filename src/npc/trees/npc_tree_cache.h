#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "npc/trees/npc_tree_id.h"
#include "platform/behaviour/external_tree.h"
#include "platform/scene/component.h"

class Behavior;

/// Idle tree instances by name, the newest last.
using TreePool = std::map<std::string, std::vector<TreeRef>, std::less<>>;

/// What the tree cache holds, as lines of text for a developer.
class NpcTreeCacheList final : public Component {
public:
    void Refresh(const TreePool& pool);

    std::vector<std::string> lines;
};

/// Recycles the instances of the trees that are switched to most. It outlives levels, and nothing empties it.
class NpcTreeCache {
public:
    /// Makes the cache's scene object, and adds the instances that a level is likely to need.
    static void Init();
    static void Preload(NpcTreeId id, int count);

    static bool IsCacheable(std::string_view name);
    /// Ignores a missing tree, one that is not cacheable and one that is in the pool already.
    static void Put(const TreeRef& tree);
    /// The instance that was put last, or none.
    static TreeRef Take(std::string_view name);

private:
    void RefreshList();

    TreePool pool;
    Ref<NpcTreeCacheList> cacheList;
    bool listEnabled = false;
    TreeRef lastTaken;
    Ref<Behavior> preloadBehavior;
};
