/*
 * Keeps idle tree instances in a pool, so that a character that switches trees can reuse one.
 * Character::GetTreeAsset takes instances out, and Character::SwitchTree puts the replaced tree
 * back. Init fills the pool through the same Put. The static methods all work on the one cache
 * that Service holds.
 */
#include "npc/trees/npc_tree_cache.h"

#include <fmt/core.h>

#include <algorithm>

#include "characters/character.h"
#include "platform/behaviour/behavior.h"
#include "platform/core/service.h"

namespace {

using enum NpcTreeId;

constexpr std::string_view kHolderName = "TreeCache";
constexpr NpcTreeId kCacheable[] = {Base,   Alarm,  Search,    Responder, Chase,      Leave,    Vacate,
                                    Gather, Queasy, Assistant, Accuse,    Interacted, MeterFull};
// Each id here has to be in kCacheable too, or Put drops the instances that were made for it.
// Alarm stands here twice with 1, which adds two instances.
constexpr std::pair<NpcTreeId, int> kPreloaded[] = {{Search, 20},   {Assistant, 5}, {Base, 10}, {Alarm, 1},
                                                    {Responder, 1}, {Leave, 1},     {Chase, 1}, {Interacted, 10},
                                                    {Queasy, 3},    {Alarm, 1},     {Accuse, 1}};

}  // namespace

// A pool with 2 Alarm and 10 Base gives "Alarm: 2", "Base: 10" and "Total: 12".
void NpcTreeCacheList::Refresh(const TreePool& pool) {
    lines.clear();
    std::size_t total = 0;
    for (const auto& [name, idle] : pool) {
        lines.push_back(fmt::format("{}: {}", name, idle.size()));
        total += idle.size();
    }
    lines.push_back(fmt::format("Total: {}", total));
}

void NpcTreeCache::Init() {
    NpcTreeCache& cache = Service<NpcTreeCache>();
    const Ref<GameObject> holder = GameObject::Create(kHolderName);
    cache.cacheList = holder->AddComponent<NpcTreeCacheList>();
    cache.preloadBehavior = holder->AddComponent<Behavior>();
    // Preload dereferences preloadBehavior, so the component has to exist by now.
    for (const auto& [id, count] : kPreloaded) Preload(id, count);
    cache.RefreshList();
}

void NpcTreeCache::Preload(NpcTreeId id, int count) {
    Behavior& preparer = *Service<NpcTreeCache>().preloadBehavior;
    for (int i = 0; i < count; ++i) {
        // Fresh goes past the pool. With Cache, the second round would take out the instance that
        // the first put in, and 20 rounds would leave one.
        preparer.SetTree(Character::GetTreeAsset(id, Character::TreeSource::Fresh));
        Put(preparer.Tree());
    }
}

bool NpcTreeCache::IsCacheable(std::string_view name) {
    return std::ranges::any_of(kCacheable, [name](NpcTreeId id) { return NameOf(id) == name; });
}

void NpcTreeCache::Put(const TreeRef& tree) {
    if (!tree || !IsCacheable(tree->Name())) return;
    NpcTreeCache& cache = Service<NpcTreeCache>();
    std::vector<TreeRef>& idle = cache.pool[tree->Name()];
    // An instance that stood here twice could be handed to two characters.
    if (std::ranges::find(idle, tree) == idle.end()) idle.push_back(tree);
    cache.RefreshList();
}

TreeRef NpcTreeCache::Take(std::string_view name) {
    NpcTreeCache& cache = Service<NpcTreeCache>();
    // Without this, a miss would return the instance of the call before.
    cache.lastTaken = nullptr;
    // A name keeps its list after the last instance is taken, so an empty list counts as a miss
    // too.
    if (const auto idle = cache.pool.find(name); idle != cache.pool.end() && !idle->second.empty()) {
        cache.lastTaken = std::move(idle->second.back());
        idle->second.pop_back();
    }
    cache.RefreshList();
    return cache.lastTaken;
}

void NpcTreeCache::RefreshList() {
    if (listEnabled && cacheList) cacheList->Refresh(pool);
}
