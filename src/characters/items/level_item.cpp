/*
 * Keeps an item's claim, tag and visibility, and takes it out of the registry at its end. The
 * holder is a weak reference that does not keep the character alive, while isHeld is a separate
 * mark that stays up until it is cleared.
 */
#include "characters/items/level_item.h"

#include "characters/items/item_registry.h"
#include "platform/assets/settings.h"

namespace {

constexpr std::string_view kNormalTag = "Item";
constexpr std::string_view kExcludedTag = "ExcludedItem";

}  // namespace

void LevelItem::Declare(Settings& settings) {
    settings.Add("isHeld", isHeld);
    settings.Add("isBlocked", isBlocked);
    settings.Add("isUsed", isUsed);
    settings.Add("marksHeld", marksHeld);
    settings.Add("label", label);
    settings.Add("room", room);
    settings.Add("waypoint", waypoint);
    settings.Add("carriedTree", carriedTree);
    settings.Add("value", value);
}

void LevelItem::SetHolder(const CharacterPtr& character) {
    holder = character;
    // Without marksHeld the holder is recorded, but IsFree does not change.
    if (marksHeld) isHeld = true;
}

void LevelItem::ClearHolder() {
    holder.reset();
    isHeld = false;
    isUsed = false;
}

bool LevelItem::IsExcluded() const {
    return Object().Tag() == kExcludedTag;
}
// The tag is the only record of exclusion, so lifting it overwrites whatever tag was there with
// "Item".
void LevelItem::SetExcluded(bool excluded) {
    Object().SetTag(excluded ? kExcludedTag : kNormalTag);
}
void LevelItem::SetVisible(bool visible) {
    Object().SetActive(visible);
}
void LevelItem::SetObjectName(std::string_view name) {
    Object().SetName(name);
}

void LevelItem::Discard() {
    ClearHolder();
    // Erased before the object is destroyed, so the registry does not list a destroyed item.
    std::erase(ItemRegistry::GetInstance().items, Ref<LevelItem>(this));
    Object().Destroy();
}
