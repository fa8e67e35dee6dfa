#pragma once

#include <vector>

#include "characters/character_registry.h"
#include "characters/rooms/room_id.h"
#include "npc/tasks/npc_list_task.h"

/// The base of the tasks that hand each member an item. The last member's outcome is the task's result, and stands
/// until another member is served.
class ItemGivingTask : public NpcListTask {
public:
    void Declare(Settings& settings) override;

protected:
    virtual bool Give(const CharacterPtr& character) = 0;
    virtual bool TracesGiving() const { return true; }

    bool result = false;

private:
    void ActOn(NpcBrain& member) final;
    TaskStatus OnUpdate() final { return SucceedIf(result); }

    std::string traceText;
};

/// An item of another room, or of the player's. Succeeds even if there was none.
class GiveRoomItemTask final : public ItemGivingTask {
    void Declare(Settings& settings) override;
    bool Give(const CharacterPtr& character) override;

    bool freeOnly = false;
    bool playersRoom = false;
};

/// An item of the level map's focus rooms. Succeeds even if there was none.
class GiveFocusRoomItemTask final : public ItemGivingTask {
    bool Give(const CharacterPtr& character) override;
};

class GiveFreeItemTask final : public ItemGivingTask {
    bool Give(const CharacterPtr& character) override;
};

NAMED_ENUM(ItemCheck, None = 0, Used = 3);

/// A particular item: the first that is given of `itemObject`, `itemName`, one of `itemObjects` and one of
/// `itemNames`. Objects are found by their path in the scene, names by any part of them.
class FetchItemTask final : public ItemGivingTask {
    void Declare(Settings& settings) override;
    bool Give(const CharacterPtr& character) override;
    bool TracesGiving() const override { return false; }
    bool Fetch(const CharacterPtr& character) const;

    ItemRules rules{.allowBlocked = true};
    ItemCheck check = ItemCheck::None;
    std::string itemObject;
    std::string itemName;
    std::vector<std::string> itemObjects;
    std::vector<std::string> itemNames;
};

/// Sets the rooms that later hand-outs draw from.
class FocusRoomTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void ActOn(NpcBrain& member) override;

    RoomList rooms;
};
