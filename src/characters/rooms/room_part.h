#pragma once

#include "characters/rooms/room_id.h"
#include "platform/assets/settings.h"
#include "platform/scene/component.h"

/// One box of a room, centred on its object. It answers even while the object is inactive, as rooms always are.
class RoomPart final : public Component {
public:
    void Declare(Settings& settings) override { settings.Require("size", size); }

    Rect Bounds() const { return Rect::Around(Vec2(Object().Position()), size); }

private:
    Vec2 size;
};

/// Marks a piece of scenery as belonging to a room.
class RoomMarker final : public Component {
public:
    void Declare(Settings& settings) override { settings.Add("room", room); }

    RoomId room = RoomId::None;
};
