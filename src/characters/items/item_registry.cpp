/*
 * Keeps the level's items in one list and answers lookups by a linear pass over it. Items enter
 * through CollectItems or SpawnItem and leave when LevelItem::Discard erases them, so a loop that
 * discards has to walk a separate list. Changes to what is walkable merely raise a flag, and the
 * tick added by InitLevel turns any number of such requests into one grid scan. The static methods
 * reach this state through a single service instance, whose root, grid and list InitLevel points
 * at the current level.
 */
#include "characters/items/item_registry.h"

#include "characters/character.h"
#include "characters/items/level_item.h"
#include "characters/rooms/level_map.h"
#include "characters/spawners/spawn_spec.h"
#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "input/touch/tap_to_move.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/navigation/nav_grid.h"
#include "session/layout/layout_root.h"

namespace {

const std::string kPrefabFolder = "items/";

// Skips empty references, so callers may use the results without a test. The result is a list of
// its own and stays valid while items are erased from the registry.
template <class Test>
ItemList ItemsWhere(Test test) {
    ItemList found;
    for (const Ref<LevelItem>& item : ItemRegistry::GetItems())
        if (item && test(*item)) found.push_back(item);
    return found;
}

// The first in list order: collected items come before those spawned since.
template <class Test>
Ref<LevelItem> FirstItemWhere(Test test) {
    const ItemList& items = ItemRegistry::GetItems();
    const auto found = std::ranges::find_if(items, [&](const Ref<LevelItem>& item) { return item && test(*item); });
    return found == items.end() ? nullptr : *found;
}

ItemList ItemsInRooms(const RoomList& rooms) {
    // Goes by the room noted on the item, not by where it stands now.
    return ItemsWhere([&](const LevelItem& item) { return std::ranges::find(rooms, item.room) != rooms.end(); });
}

ItemList ItemsNamed(std::string_view name) {
    return ItemsWhere([name](const LevelItem& item) { return item.Object().Name() == name; });
}

/// Takes its own copy, in case it was handed the registry's list.
void SetVisible(ItemList items, bool visible) {  // NOLINT(performance-unnecessary-value-param)
    for (const Ref<LevelItem>& item : items)
        if (item) item->SetVisible(visible);
    // One request covers the whole list, and it is made even when the list is empty.
    ItemRegistry::MarkChanged();
}

}  // namespace

ItemRegistry& ItemRegistry::GetInstance() {
    return Service<ItemRegistry>();
}

void ItemRegistry::InitLevel() {
    ItemRegistry& registry = GetInstance();
    const Ref<GameObject> navigation = FindInLayout(names::kLayoutNavigation);
    // Without a navigation object both root and grid become null; the list is then empty and
    // RescanPaths does nothing.
    registry.itemRoot = navigation ? navigation->FindChild(names::kLayoutItems) : nullptr;
    registry.grid = navigation ? navigation->GetComponent<NavGrid>() : nullptr;
    if (!registry.itemRoot) Log::Error("The level has no '{}/{}'", names::kLayoutNavigation, names::kLayoutItems);
    // Reads itemRoot, so it has to follow the assignment above.
    CollectItems();
    // With a rescan already pending, the tick of an earlier level is still there to serve it.
    if (!registry.rescanPending) Scheduler::AddTick({&registry, &ItemRegistry::RescanTick});
}

void ItemRegistry::CollectItems() {
    ItemRegistry& registry = GetInstance();
    // Replaces the whole list: an item that does not hang under the item root drops out.
    registry.items = registry.itemRoot ? registry.itemRoot->GetComponentsInChildren<LevelItem>() : ItemList();
    for (const Ref<LevelItem>& item : registry.items) item->room = LevelMap::FindRoomAt(item->Object().Position());
}

void ItemRegistry::MarkChanged() {
    GetInstance().rescanPending = true;
}

void ItemRegistry::RescanTick() {
    // Lowered before the scan, so a request made while scanning is served by the next tick.
    if (!std::exchange(rescanPending, false)) return;
    TapToMove::RequestRebuild();
    RescanPaths();
}

// Scans at once. A direct call neither lowers a pending flag nor asks TapToMove to rebuild.
void ItemRegistry::RescanPaths() {
    if (const Ref<NavGrid>& grid = GetInstance().grid) grid->Scan();
}

Ref<LevelItem> ItemRegistry::SpawnItem(const ItemSpec& spec, Naming naming) {
    const Ref<GameObject> object = GameObjectUtil::InstantiatePrefab(kPrefabFolder + spec.prefabName);
    Ref<LevelItem> item = GetItemComponent(object);
    if (!item) {
        Log::Error("'{}{}' is no item prefab", kPrefabFolder, spec.prefabName);
        // An object without the component would otherwise stay in the scene with nothing keeping
        // track of it.
        if (object) object->Destroy();
        return nullptr;
    }
    GetInstance().items.push_back(item);
    SpecUtil::ApplyItemSpec(spec, *item);
    // The first spawn of a key keeps the spec's name and the second gets a number: with name
    // "Desk" and key "Spot" they are "Desk" and "Spot_2". AsGiven spawns do not advance the
    // counter. ApplyItemSpec must have filled `item->spec` by now, since the lines below write
    // through it untested.
    if (const int count = naming == Naming::Counted ? Service<ItemNameCounter>().Count(spec.nameKey) : 0; count > 1) {
        item->spec->name = fmt::format("{}_{}", spec.nameKey, count);
        item->SetObjectName(item->spec->name);
    }
    // Set here because CopyFrom leaves the frame out.
    item->spec->spawnFrame = Time::FrameCount();
    // Under the item root a later CollectItems can find the item again.
    object->SetParent(GetInstance().itemRoot);
    return item;
}

void ItemRegistry::GiveItem(const Ref<LevelItem>& item, const CharacterPtr& character) {
    if (!item) return;
    // The release comes before the new claim, because the character may already carry this very
    // item. It then loses its used mark and is claimed afresh; in the other order ClearHolder
    // would wipe the new claim. The character must not be null.
    ReleaseItem(character, character->GetCarriedItem());
    // `item` may refer to one of the character's own fields, which the next line changes.
    LevelItem& given = *item;
    character->SetCarriedItem(given);
    given.SetHolder(character);
}

// The character is only tested for null and not compared with the holder. Its own reference to the
// item is left as it is.
void ItemRegistry::ReleaseItem(const CharacterPtr& character, const Ref<LevelItem>& item) {
    if (character && item) item->ClearHolder();
}

Ref<LevelItem> ItemRegistry::GetItemComponent(const Ref<GameObject>& object) {
    return object ? object->GetComponent<LevelItem>() : nullptr;
}

const ItemList& ItemRegistry::GetItems() {
    return GetInstance().items;
}
int ItemRegistry::GetCount() {
    return static_cast<int>(GetItems().size());
}
int ItemRegistry::GetFreeCount() {
    return static_cast<int>(GetFreeItems().size());
}

ItemList ItemRegistry::GetFreeItems() {
    return ItemsWhere([](const LevelItem& item) { return item.IsFree(); });
}

ItemList ItemRegistry::GetFreeItemsInRooms(const RoomList& rooms) {
    ItemList items = ItemsInRooms(rooms);
    std::erase_if(items, [](const Ref<LevelItem>& item) { return !item->IsFree(); });
    return items;
}

ItemList ItemRegistry::FindMatching(std::string_view text) {
    return ItemsWhere([text](const LevelItem& item) { return item.Object().Name().find(text) != std::string::npos; });
}

Ref<LevelItem> ItemRegistry::FindRandomMatching(std::string_view name) {
    const ItemList named = ItemsNamed(name);
    return named.empty() ? nullptr : Random::Pick(named);
}

// Looks up the room under the waypoint on each call, whereas FindItemWithWaypoint compares the
// room noted on the item. NpcPathWalker uses this one to enter a sealed room and the other to
// leave one.
Ref<LevelItem> ItemRegistry::FindWaypointInRoom(RoomId room) {
    return FirstItemWhere([room](const LevelItem& item) {
        return item.waypoint && LevelMap::FindRoomAt(item.waypoint->Position()) == room;
    });
}

Ref<LevelItem> ItemRegistry::FindItemWithWaypoint(RoomId room) {
    return FirstItemWhere([room](const LevelItem& item) { return item.waypoint && item.room == room; });
}

void ItemRegistry::BlockItemsInRooms(const RoomList& rooms) {
    for (const Ref<LevelItem>& item : ItemsInRooms(rooms)) item->isBlocked = true;
}

// Lifts the mark from every item of the rooms, including one that was blocked before
// BlockItemsInRooms ran.
void ItemRegistry::UnblockItemsInRooms(const RoomList& rooms) {
    for (const Ref<LevelItem>& item : ItemsInRooms(rooms)) item->isBlocked = false;
}

// Hidden items stay in the registry, which is how ShowItemsInRooms finds them again.
void ItemRegistry::HideItemsInRooms(const RoomList& rooms) {
    HideItems(ItemsInRooms(rooms));
}
void ItemRegistry::ShowItemsInRooms(const RoomList& rooms) {
    ShowItems(ItemsInRooms(rooms));
}
void ItemRegistry::HideItems(const ItemList& items) {
    SetVisible(items, false);
}
void ItemRegistry::ShowItems(const ItemList& items) {
    SetVisible(items, true);
}

void ItemRegistry::ExcludeItemsInRooms(const RoomList& rooms) {
    for (const Ref<LevelItem>& item : ItemsInRooms(rooms)) item->SetExcluded(true);
    MarkChanged();
}

// Asks for no rescan, unlike DestroyItemObject and DestroyItemsNamed.
void ItemRegistry::RemoveItem(const Ref<LevelItem>& item) {
    if (item) item->Discard();
}

void ItemRegistry::DestroyItemOf(const Ref<Component>& component) {
    if (component) DestroyItemObject(component->Object());
}

void ItemRegistry::DestroyItemObject(const Ref<GameObject>& object) {
    // Compares object identity, so an object that belongs to no listed item is left alone and
    // causes no rescan.
    const Ref<LevelItem> found = FirstItemWhere([&](const LevelItem& item) { return &item.Object() == object.Get(); });
    if (!found) return;
    found->Discard();
    MarkChanged();
}

void ItemRegistry::DestroyItemsNamed(std::string_view name) {
    for (const Ref<LevelItem>& item : ItemsNamed(name)) item->Discard();
    MarkChanged();
}

void ItemRegistry::DestroyAll() {
    // The list is moved out first, because Discard erases from the registry's own list and would
    // upset a loop over it.
    for (const Ref<LevelItem>& item : std::exchange(GetInstance().items, {})) RemoveItem(item);
}
