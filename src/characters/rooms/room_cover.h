#pragma once

#include "characters/rooms/room_id.h"
#include "platform/assets/content_name.h"
#include "platform/scene/component.h"

/// Covers the floor of some rooms, whatever their shape, with copies of a prefab: one for each box of a room, with
/// its sprite and collider stretched over the box and its particles spread over it.
class RoomCover final : public Component {
public:
    void Declare(Settings& settings) override;
    /// Call it once, when the level has been built.
    void Lay();

private:
    RoomList rooms;
    PrefabName prefab;
    /// How far the copies reach beyond their boxes.
    float margin = 0;
    /// Their world z.
    float depth = 0;
};
