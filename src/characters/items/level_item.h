#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "characters/character_fwd.h"
#include "characters/items/item_spec.h"
#include "characters/rooms/room_id.h"
#include "platform/behaviour/external_tree.h"
#include "platform/scene/component.h"

/// Something that one character at a time lays claim to and walks to: mostly an invisible place to stand, but also
/// a call box, a wreck or the tap marker.
class LevelItem final : public Component {
public:
    void Declare(Settings& settings) override;

    bool IsFree() const { return !isHeld && !isBlocked; }

    CharacterPtr GetHolder() const { return holder.lock(); }
    void SetHolder(const CharacterPtr& character);
    void ClearHolder();

    bool IsUsed() const { return isUsed; }
    void SetUsed(bool used) { isUsed = used; }
    /// An excluded item is refused to everyone, even to those who may take blocked or held ones.
    bool IsExcluded() const;
    void SetExcluded(bool excluded);

    void SetVisible(bool visible);
    void SetObjectName(std::string_view name);

    /// Empty for an item that was placed in the level.
    const std::optional<ItemSpec>& GetSpec() const { return spec; }
    void SetSpec(const ItemSpec& source) { spec.emplace().CopyFrom(source); }

    /// Takes the item out of the registry and destroys its object.
    void Discard();

    bool isHeld = false;
    bool isBlocked = false;
    bool isUsed = false;
    /// When false the item stays on offer while somebody holds it.
    bool marksHeld = true;
    /// Set in prefabs; the game reads neither this nor `value`.
    std::string label;
    /// Where the item stood when the registry collected it.
    RoomId room = RoomId::None;
    /// Walkers pass through this point into or out of a sealed room.
    Ref<GameObject> waypoint;
    /// What its holder does there.
    TreeRef carriedTree;
    int value = 65;

private:
    friend class ItemRegistry;

    std::weak_ptr<Character> holder;
    std::optional<ItemSpec> spec;
};
