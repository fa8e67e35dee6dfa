/*
 * Keeps a table of the boxes that make up each room and uses it to tell which room a point lies in
 * and which rooms a sprite touches. Room commands change the state of items through ItemRegistry
 * and switch characters to the Vacate or Gather tree. All state lives in one LevelMap service. The
 * name filter and the cap are set before a command, narrow whom it sends, and are cleared at its
 * end. Position queries build the table themselves when it is empty.
 */
#include "characters/rooms/level_map.h"

#include <stdexcept>

#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "characters/rooms/room_part.h"
#include "foundation/game_object_util.h"
#include "npc/trees/npc_tree_id.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/sprite.h"
#include "session/layout/layout_root.h"

namespace {

constexpr float kRoomsDepth = -10;
/// A point this close to a room, and in no other, still counts as inside it.
constexpr float kProbeReach = 0.5F;

LevelMap& Map() {
    return Service<LevelMap>();
}

bool Lists(const RoomList& rooms, RoomId room) {
    return std::ranges::find(rooms, room) != rooms.end();
}

// The list is a copy, so erasing from it leaves the registry as it was.
template <class Test>
CharacterList CharactersWhere(Test test) {
    CharacterList characters = CharacterRegistry::GetAllCharacters();
    std::erase_if(characters, [&](const CharacterPtr& character) { return !test(*character); });
    return characters;
}

bool TakesOrders(const CharacterState& state) {
    return !(state.noBody || state.flaggedTarget || state.nonTarget || state.isPlayer || state.IsDead() ||
             state.IsInactive() || state.IsIncapacitated() || state.IsAlerted());
}

void SendTo(const CharacterList& characters, NpcTreeId tree) {
    for (const CharacterPtr& character : characters) Character::SwitchTreeById(character->brain, tree);
}

}  // namespace

void LevelMap::BindLevelRoot() {
    // Without a root, BuildRoomTable searches the scene again and repeats its one-time setup. A
    // root kept from before would make it skip both.
    Map().levelRoot = nullptr;
    BuildRoomTable();
    if (!Map().levelRoot) {
        // Where the search stopped: each object that was there, or nothing.
        const Ref<GameObject> root = GameObject::Find(names::kLevelRoot);
        const Ref<GameObject> layout = root ? root->FindChild(names::kLayout) : nullptr;
        const Ref<GameObject> rooms = FindInLayout(names::kLayoutRooms);
        Log::Info("No rooms. Level root: {}", root ? root->Name() : "");
        Log::Info("No rooms. Layout: {}", layout ? layout->Name() : "");
        Log::Info("No rooms. Rooms: {}", rooms ? rooms->Name() : "");
    }
}

void LevelMap::BuildRoomTable() {
    LevelMap& map = Map();
    // Cleared before the search, so a failed search leaves an empty table and the next position
    // query tries again.
    map.parts.clear();
    // The depth and the active states are set only when the root is first found. Later calls just
    // read the boxes again.
    if (!map.levelRoot) {
        map.levelRoot = FindInLayout(names::kLayoutRooms);
        if (!map.levelRoot) return;
        map.levelRoot->SetLocalPosition({Vec2(map.levelRoot->LocalPosition()), kRoomsDepth});
        map.levelRoot->SetActive(true);
        for (const Ref<GameObject>& room : map.levelRoot->Children()) room->SetActive(false);
    }
    // A room's object is found by the name of its id, and an id without an object gets no entry.
    // The parts are searched with inactive ones included, because the rooms were switched off
    // above.
    for (const RoomId id : EnumValues<RoomId>()) {
        if (const Ref<GameObject> room = map.levelRoot->FindChild(NameOf(id)))
            map.parts[id] = room->GetComponentsInChildren<RoomPart>(GameObject::Search::IncludeInactive);
    }
}

void LevelMap::Reset() {
    Map().parts.clear();
    Map().levelRoot = nullptr;
}

GameObjectUtil& LevelMap::GetUtil() {
    return GameObjectUtil::GetInstance();
}

RoomId LevelMap::FindRoomAt(Vec2 position) {
    const LevelMap& map = Map();
    if (map.parts.empty()) BuildRoomTable();
    // The exact boxes of all rooms are tried before the grown ones. A point inside one room and
    // 0.3 away from another therefore belongs to the first, whatever their ids, while a point 0.3
    // from a single room still finds it.
    for (const float reach : {0.0F, kProbeReach}) {
        // The map is ordered by id, and that is what lets the lower id win where rooms overlap.
        for (const auto& [room, parts] : map.parts) {
            for (const Ref<RoomPart>& part : parts)
                if (part && part->Bounds().Grown(reach).Contains(position)) return room;
        }
    }
    return RoomId::None;
}

bool LevelMap::IsSpecialRoom(RoomId room) {
    return room == RoomId::Pool || room == RoomId::Vat || room == RoomId::Freezer;
}

bool LevelMap::IsSealedRoom(RoomId room) {
    // The two enums are matched by name because their numbers differ: Vault1 is 30 as a RoomId but
    // 0 as a SealedRoom.
    return EnumFromName<SealedRoom>(NameOf(room)).has_value();
}

// Tests the whole sprite rather than the character's position, so one character can touch several
// rooms at once.
bool LevelMap::OverlapsAnyRoom(const CharacterPtr& character, const RoomList& rooms) {
    if (Map().parts.empty()) BuildRoomTable();
    const Rect sprite = character->GetSprite()->WorldBounds();
    const auto touches = [&](const Ref<RoomPart>& part) { return part && part->Bounds().Overlaps(sprite); };
    return std::ranges::any_of(Map().parts, [&](const auto& room) {
        return Lists(rooms, room.first) && std::ranges::any_of(room.second, touches);
    });
}

CharacterList LevelMap::GetCharactersInRooms(const RoomList& rooms) {
    return CharactersWhere([&](const Character& character) { return Lists(rooms, character.GetRoom()); });
}

CharacterList LevelMap::GetCharactersInRoomsWithItems(const RoomList& rooms) {
    return CharactersWhere([&](const Character& character) {
        // The carried item may be null, so it is tested before its room is read.
        const Ref<LevelItem>& item = character.GetCarriedItem();
        return Lists(rooms, character.GetRoom()) || (item && Lists(rooms, item->room));
    });
}

void LevelMap::RunRoomCommand(RoomCommandKind kind, const RoomList& rooms) {
    // The log line below and ReleaseRoomItems both read the first room, so an empty list has to be
    // stopped here.
    if (rooms.empty()) throw std::invalid_argument("a room command needs a room");
    Log::Info("Room command {} on {}", ToInt(kind), NameOf(rooms.front()));
    LevelMap& map = Map();
    switch (kind) {
        case RoomCommandKind::Vacate:
        case RoomCommandKind::Evacuate: SendOccupantsAway(rooms); break;
        case RoomCommandKind::BlockAndVacate:
        case RoomCommandKind::HideAndVacate:
            ItemRegistry::BlockItemsInRooms(rooms);
            SendOccupantsAway(rooms);
            if (kind == RoomCommandKind::HideAndVacate) ItemRegistry::HideItemsInRooms(rooms);
            break;
        case RoomCommandKind::VacateAndExclude:
            SendOccupantsAway(rooms);
            ItemRegistry::ExcludeItemsInRooms(rooms);
            break;
        case RoomCommandKind::FetchOneEach:
            // Set before the call, since SendFetchers reads the flag to choose between sending
            // everybody and drawing by item.
            map.fetchOneEach = true;
            SendFetchers(rooms);
            break;
        // Closes every room that is not listed, then falls through to gather people into the
        // listed ones. Both steps filter their candidates separately, so a cap of 3 allows up to
        // three characters to be sent away and up to three to be gathered.
        case RoomCommandKind::GatherAllAndCloseOthers: {
            RoomList others = EnumValues<RoomId>();
            std::erase_if(others, [&](RoomId room) { return Lists(rooms, room); });
            ItemRegistry::BlockItemsInRooms(others);
            SendOccupantsAway(others);
            [[fallthrough]];
        }
        case RoomCommandKind::GatherAll:
            map.fetchOneEach = false;
            ReleaseRoomItems(rooms, Hidden::Show);
            SendFetchers(rooms);
            break;
        case RoomCommandKind::Unblock: ReleaseRoomItems(rooms, Hidden::Leave); break;
        case RoomCommandKind::UnblockAndShow: ReleaseRoomItems(rooms, Hidden::Show); break;
    }
    // The filter and the cap serve one command. They can be cleared only here, after the
    // candidates have been chosen, and if they stayed they would narrow the next command.
    map.nameFilter.clear();
    map.maxCount = 0;
}

// The cap counts only those who take orders and match the name. If four of ten characters qualify
// and the cap is 3, the first three of the four remain.
CharacterList LevelMap::FilterCandidates(CharacterList characters) {
    const LevelMap& map = Map();
    std::erase_if(characters, [&](const CharacterPtr& character) {
        return !TakesOrders(character->state) || !character->MatchesName(map.nameFilter);
    });
    if (map.maxCount > 0 && std::ssize(characters) > map.maxCount) characters.resize(map.maxCount);
    return characters;
}

void LevelMap::SendOccupantsAway(const RoomList& rooms) {
    SendTo(FilterCandidates(GetCharactersInRoomsWithItems(rooms)), NpcTreeId::Vacate);
}

void LevelMap::ReleaseRoomItems(const RoomList& rooms, Hidden hidden) {
    // None in first place stands for all rooms, and whatever follows it in the list is then
    // ignored.
    const RoomList released = rooms.front() == RoomId::None ? EnumValues<RoomId>() : rooms;
    ItemRegistry::UnblockItemsInRooms(released);
    if (hidden == Hidden::Show) ItemRegistry::ShowItemsInRooms(released);
    ItemRegistry::MarkChanged();
}

void LevelMap::SendFetchers(const RoomList& rooms) {
    // Stored before any tree is switched, because the fetchers take their items from these rooms.
    SetFocusRoom(rooms);
    CharacterList outsiders = FilterCandidates(CharacterRegistry::GetAllCharacters());
    // Those already inside are dropped after the cap has been applied. If the cap keeps five and
    // two of them are inside, three are sent.
    std::erase_if(outsiders, [&](const CharacterPtr& character) { return Lists(rooms, character->GetRoom()); });
    // The test for an empty list also guards the draw below, which needs somebody to pick.
    if (!IsFetchOneEach() || outsiders.empty()) {
        SendTo(outsiders, NpcTreeId::Gather);
        return;
    }
    // Makes one draw for each free item, and the drawn character stays in the list. Three free
    // items therefore switch at most three characters, fewer if one is drawn twice.
    for (std::size_t places = ItemRegistry::GetFreeItemsInRooms(rooms).size(); places > 0; --places)
        Character::SwitchTreeById(Random::Pick(outsiders)->brain, NpcTreeId::Gather);
}

void LevelMap::SetNameFilter(std::string prefix) {
    Map().nameFilter = std::move(prefix);
}
void LevelMap::SetMaxCount(int count) {
    Map().maxCount = count;
}
void LevelMap::SetFocusRoom(RoomList rooms) {
    Map().focusRooms = std::move(rooms);
}
const RoomList& LevelMap::GetFocusRoom() {
    return Map().focusRooms;
}
bool LevelMap::IsFetchOneEach() {
    return Map().fetchOneEach;
}

void LevelMap::BuildMarkerTable() {
    const Ref<GameObject> layer = FindInLayout(names::kLayoutFloorLayer);
    const Ref<GameObject> scenery = layer ? layer->FindChild(names::kLayoutSorted) : nullptr;
    // Without the scenery object the table stays as it is.
    if (!scenery) return;
    for (const Ref<GameObject>& child : scenery->Children()) {
        const Ref<RoomMarker> marker = child->GetComponent<RoomMarker>();
        if (marker && marker->room != RoomId::None && !GetMarker(marker->room))
            Map().roomMarkers[marker->room] = marker;
    }
}

Ref<RoomMarker> LevelMap::GetMarker(RoomId room) {
    // Looks up with find, because the index operator would add an empty entry for each room asked
    // about.
    const auto found = Map().roomMarkers.find(room);
    return found == Map().roomMarkers.end() ? nullptr : found->second;
}
