/*
 * Hands items to the members of a list, and chooses the rooms that some of those items come from.
 * The base task visits the members and calls the subclass's Give, which passes the work on to
 * CharacterRegistry and returns the outcome to keep. The focus rooms are state shared through
 * LevelMap: FocusRoomTask and GiveRoomItemTask set them, and GiveFocusRoomItemTask draws from
 * whatever was set last, so the setting task has to run first.
 */
#include "npc/tasks/item_tasks.h"

#include "characters/character.h"
#include "characters/items/level_item.h"
#include "characters/rooms/level_map.h"
#include "platform/assets/settings.h"
#include "platform/core/random.h"

namespace {

ItemPool PoolFor(bool freeOnly) {
    return freeOnly ? ItemPool::FreeOnly : ItemPool::All;
}

void GiveFromFocusRooms(const CharacterPtr& character) {
    // The pool follows the level map's own setting, so a task's freeOnly has no say on this path.
    CharacterRegistry::GiveItemTo(character, PoolFor(LevelMap::IsFetchOneEach()), LevelMap::GetFocusRoom());
}

}  // namespace

void ItemGivingTask::Declare(Settings& settings) {
    NpcListTask::Declare(settings);
    settings.Add("traceText", traceText);
}

void ItemGivingTask::ActOn(NpcBrain& member) {
    Character& character = *member.character;
    if (TracesGiving() && character.IsTracing()) {
        character.Trace("Is given an item");
        character.Trace("Looks for an item " + traceText);
    }
    result = Give(member.character);
}

void GiveRoomItemTask::Declare(Settings& settings) {
    ItemGivingTask::Declare(settings);
    settings.Add("freeOnly", freeOnly);
    settings.Add("playersRoom", playersRoom);
}

bool GiveRoomItemTask::Give(const CharacterPtr& character) {
    if (!playersRoom) {
        CharacterRegistry::GiveItemFromOtherRoom(character, PoolFor(freeOnly));
    } else if (const CharacterPtr& player = CharacterRegistry::GetPlayer()) {
        // Replaces the shared focus rooms and doesn't put them back, so later hand-outs from the
        // focus rooms draw on the player's room too.
        LevelMap::SetFocusRoom({player->GetRoom()});
        GiveFromFocusRooms(character);
    }
    return true;
}

bool GiveFocusRoomItemTask::Give(const CharacterPtr& character) {
    GiveFromFocusRooms(character);
    return true;
}

bool GiveFreeItemTask::Give(const CharacterPtr& character) {
    return CharacterRegistry::GiveRandomFreeItem(character);
}

void FetchItemTask::Declare(Settings& settings) {
    settings.Add("itemName", itemName);
    settings.Add("itemNames", itemNames);
    settings.Add("itemObject", itemObject);
    settings.Add("itemObjects", itemObjects);
    settings.Add("allowBlocked", rules.allowBlocked);
    settings.Add("allowHeld", rules.allowHeld);
    settings.Add("room", rules.room);
    settings.Add("maxDistance", rules.maxDistance);
    settings.Add("check", check);
    ItemGivingTask::Declare(settings);
}

bool FetchItemTask::Give(const CharacterPtr& character) {
    if (!Fetch(character)) return false;
    const Ref<LevelItem>& item = character->GetCarriedItem();
    // With check at Used, a successful fetch still counts as a failure unless the character now
    // carries a used item. The fetch isn't undone.
    return check != ItemCheck::Used || (item && item->IsUsed());
}

bool FetchItemTask::Fetch(const CharacterPtr& character) const {
    // A path that finds nothing in the scene falls through to the settings below. Once an object
    // is found, the registry's answer stands, even a refusal.
    if (const Ref<GameObject> object = itemObject.empty() ? nullptr : GameObject::Find(itemObject)) {
        return CharacterRegistry::TryGiveItem(character, object, rules);
    }
    if (!itemName.empty()) return CharacterRegistry::GiveNamedItem(character, itemName, rules);
    // A filled itemObjects shuts out itemNames, even when the picked path finds nothing.
    if (!itemObjects.empty()) {
        if (const Ref<GameObject> object = GameObject::Find(Random::Pick(itemObjects))) {
            return CharacterRegistry::TryGiveItem(character, object, rules);
        }
    } else if (!itemNames.empty()) {
        if (const std::string& name = Random::Pick(itemNames); !name.empty()) {
            return CharacterRegistry::GiveNamedItem(character, name, rules);
        }
    }
    // Nothing could be tried, so the outcome of the previous member or run is kept; before the
    // first hand-out that is false.
    return result;
}

void FocusRoomTask::Declare(Settings& settings) {
    settings.Add("rooms", rooms);
    NpcListTask::Declare(settings);
}

void FocusRoomTask::ActOn(NpcBrain& /*member*/) {
    // The member is just a trigger: with nobody in the level the focus stays as it was.
    LevelMap::SetFocusRoom(rooms);
}
