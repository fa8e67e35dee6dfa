#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/character_fwd.h"
#include "characters/rooms/room_id.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class GameObjectUtil;

class GameObject;
class RoomMarker;
class RoomPart;

/// Divides the level into rooms, answers which room a position lies in, and sends the crowd into and out of them.
class LevelMap {
public:
    /// Finds the level's rooms, hides their objects and builds the room table.
    static void BindLevelRoot();
    static void BuildRoomTable();
    /// Forgets the level. The focus rooms and the fetch mode stay.
    static void Reset();
    /// The scene-object helpers that the map keeps. Nothing in the game asks for them.
    static GameObjectUtil& GetUtil();

    /// Where rooms overlap, the one with the lower id. Depth is ignored.
    static RoomId FindRoomAt(Vec2 position);
    static bool IsSpecialRoom(RoomId room);
    static bool IsSealedRoom(RoomId room);
    static bool IsSealedRoomAt(Vec2 position) { return IsSealedRoom(FindRoomAt(position)); }
    /// Whether the character's sprite touches one of the rooms.
    static bool OverlapsAnyRoom(const CharacterPtr& character, const RoomList& rooms);

    static CharacterList GetCharactersInRooms(const RoomList& rooms);
    /// Also those who hold an item of one of the rooms, and so are on their way there.
    static CharacterList GetCharactersInRoomsWithItems(const RoomList& rooms);

    /// Needs at least one room. Ends by clearing the name filter and the cap.
    static void RunRoomCommand(RoomCommandKind kind, const RoomList& rooms);
    /// Limits the next command to bodies whose name starts with the text.
    static void SetNameFilter(std::string prefix);
    /// Limits the next command to that many characters; 0 is no limit.
    static void SetMaxCount(int count);

    /// The rooms that fetching characters draw their items from.
    static void SetFocusRoom(RoomList rooms);
    static const RoomList& GetFocusRoom();
    /// True while the last call to the rooms asked for one character per free item.
    static bool IsFetchOneEach();

    /// Collects the first RoomMarker of each room from the level's sorted floor scenery.
    static void BuildMarkerTable();
    static Ref<RoomMarker> GetMarker(RoomId room);

private:
    enum class Hidden { Leave, Show };

    static CharacterList FilterCandidates(CharacterList characters);
    static void SendOccupantsAway(const RoomList& rooms);
    static void ReleaseRoomItems(const RoomList& rooms, Hidden hidden);
    static void SendFetchers(const RoomList& rooms);

    Ref<GameObject> levelRoot;
    std::map<RoomId, std::vector<Ref<RoomPart>>> parts;
    std::map<RoomId, Ref<RoomMarker>> roomMarkers;
    RoomList focusRooms;
    std::string nameFilter;
    int maxCount = 0;
    bool fetchOneEach = false;
};
