#pragma once

#include "npc/trees/npc_tree_id.h"
#include "platform/behaviour/external_tree.h"

/// The tree of each NpcTreeId.
class NpcTreeTable {
public:
    /// At each level start: loads the trees that are not loaded yet, then warms the cache.
    static void Load();
    /// A new instance, named like the id; none when the id has no tree.
    static TreeRef Get(NpcTreeId id);
};
