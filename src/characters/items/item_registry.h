#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_fwd.h"
#include "characters/items/item_spec.h"
#include "characters/rooms/room_id.h"
#include "platform/core/ref.h"

class Component;
class GameObject;
class LevelItem;
class NavGrid;

using ItemList = std::vector<Ref<LevelItem>>;

/// The level's items, and the request to rescan what is walkable, which it serves at most once a frame.
class ItemRegistry : public Tracked {
public:
    enum class Naming { AsGiven, Counted };

    static ItemRegistry& GetInstance();
    static void InitLevel();
    /// Rebuilds the list from the active items under the item root, and notes each one's room.
    static void CollectItems();

    /// To be called by whatever changes where characters can walk.
    static void MarkChanged();
    static void RescanPaths();

    /// Counted items are numbered from the second of their key on, for as long as the game runs.
    static Ref<LevelItem> SpawnItem(const ItemSpec& spec, Naming naming = Naming::AsGiven);
    /// The character lets go of its present item. An earlier holder of this one is not told.
    static void GiveItem(const Ref<LevelItem>& item, const CharacterPtr& character);
    static void ReleaseItem(const CharacterPtr& character, const Ref<LevelItem>& item);

    static Ref<LevelItem> GetItemComponent(const Ref<GameObject>& object);
    /// The registry's own list.
    static const ItemList& GetItems();
    static int GetCount();
    static int GetFreeCount();
    static ItemList GetFreeItems();
    static ItemList GetFreeItemsInRooms(const RoomList& rooms);
    /// The items whose name contains the text.
    static ItemList FindMatching(std::string_view text);
    /// One of the items of exactly that name. Draws no number when there is none.
    static Ref<LevelItem> FindRandomMatching(std::string_view name);
    /// The first item whose waypoint lies in the room.
    static Ref<LevelItem> FindWaypointInRoom(RoomId room);
    /// The first item of the room that has a waypoint.
    static Ref<LevelItem> FindItemWithWaypoint(RoomId room);

    static void BlockItemsInRooms(const RoomList& rooms);
    static void UnblockItemsInRooms(const RoomList& rooms);
    // These ask for a rescan as well.
    static void HideItemsInRooms(const RoomList& rooms);
    static void ShowItemsInRooms(const RoomList& rooms);
    static void ExcludeItemsInRooms(const RoomList& rooms);
    static void HideItems(const ItemList& items);
    static void ShowItems(const ItemList& items);

    static void RemoveItem(const Ref<LevelItem>& item);
    static void DestroyItemOf(const Ref<Component>& component);
    static void DestroyItemObject(const Ref<GameObject>& object);
    static void DestroyItemsNamed(std::string_view name);
    static void DestroyAll();

private:
    friend class LevelItem;

    void RescanTick();

    ItemList items;
    Ref<GameObject> itemRoot;
    Ref<NavGrid> grid;
    bool rescanPending = false;
};

/// How many items have been spawned under each name key. Nothing clears it.
class ItemNameCounter {
public:
    int Count(const std::string& key) { return ++counts[key]; }

private:
    std::map<std::string, int> counts;
};
