/*
 * Loads one tree for each id and hands out instances of it.
 */
#include "npc/trees/npc_tree_table.h"

#include <map>

#include "npc/trees/npc_tree_cache.h"
#include "platform/core/service.h"

namespace {

struct TreesById {
    /// An id without a file maps to none.
    std::map<NpcTreeId, TreeRef> trees;
};

}  // namespace

void NpcTreeTable::Load() {
    auto& trees = Service<TreesById>().trees;
    for (const NpcTreeId id : EnumValues<NpcTreeId>()) {
        // An id whose load gave none is stored as well, so later levels do not try it again.
        if (!trees.contains(id)) trees.emplace(id, LoadTree(NameOf(id)));
    }
    // Comes after the loop, because the preloading gets its instances from Get.
    NpcTreeCache::Init();
}

TreeRef NpcTreeTable::Get(NpcTreeId id) {
    const auto& trees = Service<TreesById>().trees;
    const auto found = trees.find(id);
    return found != trees.end() && found->second ? found->second->Instantiate() : nullptr;
}
