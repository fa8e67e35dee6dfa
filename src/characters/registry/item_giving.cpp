/*
 * Picks an item for a character and hands it over through ItemRegistry::GiveItem. The pool-based
 * methods differ only in the test they pass to one template, which counts the matching items,
 * draws a number and walks to that item. The methods that take ItemRules filter through
 * ItemAllowed instead. Those that return a bool return false when nothing suitable was found, and
 * then no item is given.
 */
#include <fmt/core.h>

#include <algorithm>

#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "platform/core/random.h"

namespace {

/// Gives one of the pool's wanted items, each as likely as another.
template <class Test>
bool GiveOneOf(const CharacterPtr& character, ItemPool pool, const Test& wanted) {
    // The null test must stay first, because the other tests look into the item.
    const auto qualifies = [&](const Ref<LevelItem>& item) {
        return item && (pool == ItemPool::All || item->IsFree()) && wanted(*item);
    };
    const ItemList& items = ItemRegistry::GetItems();
    const auto count = static_cast<int>(std::count_if(items.begin(), items.end(), qualifies));
    // With nothing to give, the carried item is recorded as the previous one. Leaving here also
    // keeps the draw below from running on an empty range.
    if (count == 0) {
        character->SetPreviousItem(character->GetCarriedItem());
        return false;
    }
    character->Trace("is given an item");
    // The number must lie between 0 and count - 1, or the search would reach the end and there
    // would be no item to dereference. If 2 is drawn from four, the counter reads 2, 1 and 0 at
    // successive matches, so the third match is taken.
    int toSkip = Random::Range(0, count);
    const auto picked = std::find_if(items.begin(), items.end(),
                                     [&](const Ref<LevelItem>& item) { return qualifies(item) && toSkip-- == 0; });
    ItemRegistry::GiveItem(*picked, character);
    return true;
}

}  // namespace

// An empty list of rooms matches no item, so the call then fails like any other without a match.
bool CharacterRegistry::GiveItemTo(const CharacterPtr& character, ItemPool pool, std::span<const RoomId> rooms) {
    return GiveOneOf(character, pool, [rooms](const LevelItem& item) {
        return std::find(rooms.begin(), rooms.end(), item.room) != rooms.end();
    });
}

bool CharacterRegistry::GiveItemFromOtherRoom(const CharacterPtr& character, ItemPool pool) {
    return GiveOneOf(character, pool,
                     [here = character->GetRoom()](const LevelItem& item) { return item.room != here; });
}

bool CharacterRegistry::GiveRandomFreeItem(const CharacterPtr& character) {
    return GiveOneOf(character, ItemPool::FreeOnly, [](const LevelItem& /*item*/) { return true; });
}

// Draws from the whole registry, without asking whether the item is free. An empty registry makes
// this a no-op.
void CharacterRegistry::GiveRandomItem(const CharacterPtr& character) {
    if (ItemRegistry::GetCount() > 0) ItemRegistry::GiveItem(Random::Pick(ItemRegistry::GetItems()), character);
}

void CharacterRegistry::GiveItemAt(const CharacterPtr& character, float x, float y) {
    character->Trace("is given a new item");
    ItemSpec spec;
    spec.position = {x, y, 0};
    ItemRegistry::GiveItem(ItemRegistry::SpawnItem(spec), character);
}

// An exclusion cannot be overridden by the rules, whereas blocked and held items can be allowed. A
// maxDistance of 0 or less sets no limit, and a room of None accepts every room. With a
// maxDistance of 50, an item at exactly 50 passes and one at 50.5 is refused.
bool CharacterRegistry::ItemAllowed(const Ref<LevelItem>& item, const CharacterPtr& character, const ItemRules& rules) {
    if (!item || item->IsExcluded()) return false;
    if (rules.maxDistance > 0) {
        const float distance = FlatDistance(character->GetPosition(), item->Object().Position());
        if (distance > static_cast<float>(rules.maxDistance)) {
            // Of all the refusals, only this one leaves a trace, with the distance that was too
            // far.
            if (character->IsTracing()) character->Trace(fmt::format("{}", distance));
            return false;
        }
    }
    if ((item->isBlocked && !rules.allowBlocked) || (item->isHeld && !rules.allowHeld)) return false;
    return rules.room == RoomId::None || item->room == rules.room;
}

bool CharacterRegistry::TryGiveItem(const CharacterPtr& character, const Ref<GameObject>& object,
                                    const ItemRules& rules) {
    const Ref<LevelItem> item = ItemRegistry::GetItemComponent(object);
    // An object without an item component is turned away here too, since ItemAllowed refuses null.
    if (!ItemAllowed(item, character, rules)) return false;
    ItemRegistry::GiveItem(item, character);
    return true;
}

bool CharacterRegistry::GiveNamedItem(const CharacterPtr& character, std::string_view namePart,
                                      const ItemRules& rules) {
    ItemList candidates = ItemRegistry::FindMatching(namePart);
    // The rules thin the list before the draw, so a forbidden item cannot be picked while an
    // allowed one is there.
    std::erase_if(candidates, [&](const Ref<LevelItem>& item) { return !ItemAllowed(item, character, rules); });
    if (candidates.empty()) return false;
    ItemRegistry::GiveItem(Random::Pick(candidates), character);
    return true;
}
