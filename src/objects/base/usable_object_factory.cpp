/*
 * Spawns usable objects from prefabs, files them in lists, and turns the use and carry buttons
 * into calls on the highlighted ones. A spawn runs from prefab to component to setup, then into a
 * list, and ends with placement under one of the two roots that Init finds. Scenery goes to
 * pairedObjects and the rest to mainObjects, which the lookups, highlights, hints and buttons
 * walk; trackedObjects drives the refresh on each tick. These lists can hold handles to objects
 * already destroyed, so they are walked through ForEachAlive or FindFirst, which pass over those.
 */
#include "objects/base/usable_object_factory.h"

#include "characters/character.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "input/touch/touch_hud.h"
#include "npc/brain/npc_brain.h"
#include "objects/base/level_parts.h"
#include "objects/base/object_names.h"
#include "objects/base/usable_object.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/physics/collider.h"
#include "platform/scene/component_registry.h"
#include "session/achievements/achievement_manager.h"

namespace {

constexpr float kContainerDepth = -10;
// The fallback reach of CaptureItems. With a scanRadius of 40 the first search reaches 80 and this
// one 150; from a scanRadius of 75 up it can find nothing that the first did not.
constexpr float kWideCaptureRadius = 150;

/// An object that was destroyed this frame is still there, but has let go of its level object.
bool IsAlive(const Ref<UsableObject>& object) {
    return object && object->levelObject;
}

bool IsOnOffer(const Ref<UsableObject>& object) {
    // IsAlive has to stay first, as it also rejects a null handle before the other tests
    // dereference it.
    return IsAlive(object) && object->IsUsable() && object->highlighted && object->CanUseNow();
}

/// By index and with a copy of each handle, since `visit` may spawn and remove objects.
template <class Visit>
void ForEachAlive(const UsableObjectList& objects, Visit visit) {
    // The size is read again on each round, so objects appended by `visit` are visited in the same
    // walk. An iterator would be left dangling when such an append reallocates the vector.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        if (const Ref<UsableObject> object = objects[i]; IsAlive(object)) visit(*object);
    }
}

// `test` only ever sees live objects, so it may dereference its argument. When several match, the
// one added earliest wins; when none does, the result is null.
template <class Test>
Ref<UsableObject> FindFirst(const UsableObjectList& objects, Test test) {
    const auto found =
        std::ranges::find_if(objects, [&](const auto& object) { return IsAlive(object) && test(object); });
    return found == objects.end() ? nullptr : *found;
}

// Keeps the order of insertion and compares handles one by one. False means that the object was in
// the list already and nothing changed.
bool AddOnce(UsableObjectList& objects, const Ref<UsableObject>& object) {
    if (std::ranges::find(objects, object) != objects.end()) return false;
    objects.push_back(object);
    return true;
}

void UseAndReport(UsableObject& object, bool isFree) {
    object.Use();
    AchievementManager& achievements = AchievementManager::Instance();
    achievements.Report(StatEvent::ObjectUsed);
    // A use that counts against the player also lowers NoObjectUsed by one. Free uses and objects
    // with skipsUseTally report ObjectUsed alone.
    if (!isFree && !object.skipsUseTally) achievements.ReportAmount(StatEvent::NoObjectUsed, -1);
}

}  // namespace

UsableObjectFactory& UsableObjectFactory::GetInstance() {
    return Service<UsableObjectFactory>();
}

void UsableObjectFactory::Init() {
    const Ref<GameObject> container = level_parts::InLayout(names::kLayoutObjects);
    GameObjectUtil::SetZ(container, Space::Local, kContainerDepth);
    sortedRoot = level_parts::Under(container, names::kLayoutSorted);
    fixedDepthRoot = level_parts::Under(container, names::kLayoutFixedDepth);
    Scheduler::AddTick({this, &UsableObjectFactory::RefreshAll});
}

Ref<UsableObject> UsableObjectFactory::Spawn(const ObjectRequest& request) {
    // SetParentLayer, at the end of a spawn, needs the roots, so a spawn that comes before Init
    // makes them here.
    if (!sortedRoot) Init();
    const Ref<GameObject> instance = level_parts::Instantiate(object_names::kPrefabFolder, request.prefabName);
    if (!instance) return nullptr;
    const Ref<UsableObject> object = AddKind(*instance, request.type);
    if (!object) return nullptr;

    object->typeId = request.type;
    object->Init(*instance);
    instance->SetName(request.prefabName);
    object->SetText(request.text);
    object->SetRequiredAction(request.requiredAction);
    object->SetGrantedAction(request.grantedAction);
    // Comes after Init and the setters, so that what the prefab sets has the last word over what
    // its kind set up.
    object->ApplyPrefabSettings();
    Track(object);

    instance->SetPosition(Vec3(request.position, GameObjectUtil::kBaseDepth));
    instance->SetLocalScale(Vec3(1));
    (IsScenery(request.type) ? pairedObjects : mainObjects).push_back(object);
    // Has to follow SetPosition, because a height-sorted object gets its depth from where it
    // stands. Either layer replaces the kBaseDepth given above.
    object->SetParentLayer(request.layer, request.depthAnchor, request.fixedDepth);
    return object;
}

Ref<UsableObject> UsableObjectFactory::AddKind(GameObject& levelObject, ObjectType type) {
    // The scenery types share the component of StaticProp: SceneryAlt, for instance, is looked up
    // under StaticProp's name. Spawn still stores the requested type in typeId, so they can be
    // told apart later.
    const std::string& className = NameOf(IsScenery(type) ? ObjectType::StaticProp : type);
    // A type without a name has no kind, which is not an error; a name that the registry does not
    // know is one, and is logged below.
    if (className.empty()) return nullptr;
    const ComponentFactory makeKind = Service<ComponentRegistry>().Find(className);
    if (!makeKind) {
        Log::Error("The object kind {} is not registered", className);
        return nullptr;
    }
    const Ref<UsableObject> object = Ref<Component>(levelObject.AddComponent(makeKind)).As<UsableObject>();
    if (type == ObjectType::CorpseStash) forcedHintObjects.push_back(object);
    return object;
}

void UsableObjectFactory::Remove(const Ref<UsableObject>& object) {
    // Null and already destroyed objects end here, so a second Remove of the same object does
    // nothing.
    if (!IsAlive(object)) return;
    // The argument may be an element of one of the lists.
    const Ref<UsableObject> doomed = object;  // NOLINT(performance-unnecessary-copy-initialization)
    Unregister(doomed);
    // The tagged and forced-hint lists keep it: their handles empty themselves once it is gone.
    for (UsableObjectList* list : {&mainObjects, &pairedObjects}) std::erase(*list, doomed);
    doomed->Destroy();
}

void UsableObjectFactory::ClearAll() {
    // GetAll returns a list of its own, so the walk is not disturbed if a Destroy changes the
    // member lists.
    ForEachAlive(GetAll(), [](UsableObject& object) { object.Destroy(); });
    for (UsableObjectList* list : {&mainObjects, &pairedObjects, &taggedObjects, &forcedHintObjects}) {
        list->clear();
    }
    capturedItems.clear();
}

void UsableObjectFactory::Track(const Ref<UsableObject>& object) {
    // AddOnce keeps a repeated Track from refreshing the object twice per tick.
    AddOnce(trackedObjects, object);
}

void UsableObjectFactory::Unregister(const Ref<UsableObject>& object) {
    std::erase(trackedObjects, object);
}

bool UsableObjectFactory::AddTagged(const Ref<UsableObject>& object) {
    return AddOnce(taggedObjects, object);
}

void UsableObjectFactory::RefreshAll() {
    ForEachAlive(trackedObjects, [](UsableObject& object) { object.Refresh(); });
}

bool UsableObjectFactory::IsScenery(ObjectType type) {
    return type == ObjectType::StaticProp || IsPairedType(type);
}

bool UsableObjectFactory::IsPairedType(ObjectType type) {
    return type == ObjectType::Scenery || type == ObjectType::SceneryAlt;
}

// Sorts types into broad categories: NoisyPassage counts as a Passage and ActionPickup as a
// Pickup, while other types belong to neither. UseHighlighted takes both categories as free uses.
// A null object gives false.
bool UsableObjectFactory::IsTypeNamed(const Ref<UsableObject>& object, ObjectCategory category) {
    if (!object) return false;
    switch (object->typeId) {
        case ObjectType::Passage:
        case ObjectType::NoisyPassage:
        case ObjectType::AlarmedPassage: return category == ObjectCategory::Passage;
        case ObjectType::ActionPickup: return category == ObjectCategory::Pickup;
        default: return false;
    }
}

Ref<UsableObject> UsableObjectFactory::FindByGameObject(const Ref<GameObject>& levelObject) const {
    return FindFirst(mainObjects, [&](const Ref<UsableObject>& object) { return object->levelObject == levelObject; });
}

Ref<UsableObject> UsableObjectFactory::FindByTypeId(ObjectType type) const {
    return FindFirst(mainObjects, [&](const Ref<UsableObject>& object) { return object->typeId == type; });
}

UsableObjectList UsableObjectFactory::GetAll() const {
    UsableObjectList all;
    for (const UsableObjectList* list : {&mainObjects, &pairedObjects}) {
        ForEachAlive(*list, [&](UsableObject& object) { all.emplace_back(object); });
    }
    return all;
}

void UsableObjectFactory::ClearHighlights() {
    ForEachAlive(mainObjects, [](UsableObject& object) { object.highlighted = false; });
}

bool UsableObjectFactory::UseHighlighted() {
    Ref<UsableObject> chosen = TouchHud::GetUseTarget();
    // The touch target wins only while it is on offer itself. If it is null, dead or not
    // highlighted, the first object on offer in spawn order is used instead.
    if (!IsOnOffer(chosen)) chosen = FindFirst(mainObjects, IsOnOffer);
    if (!chosen) return false;
    // The category is worked out before Use runs, so it does not depend on what the use does to
    // the object.
    UseAndReport(*chosen, IsTypeNamed(chosen, ObjectCategory::Passage) || IsTypeNamed(chosen, ObjectCategory::Pickup));
    return true;
}

// Unlike UseHighlighted, this uses every match and not just the first, and none of the uses is
// free.
int UsableObjectFactory::UseHighlightedAlt() {
    int used = 0;
    ForEachAlive(mainObjects, [&](UsableObject& object) {
        if (!IsOnOffer(object) || !object.TakesBodies()) return;
        UseAndReport(object, /*isFree=*/false);
        ++used;
    });
    return used;
}

void UsableObjectFactory::ShowHints() {
    ForEachAlive(mainObjects, [](UsableObject& object) {
        if (!object.IsVisualActive()) object.ShowHint();
    });
}

void UsableObjectFactory::HideHints() {
    ForEachAlive(mainObjects, [](UsableObject& object) { object.HideHint(); });
}

void UsableObjectFactory::ForceHints(bool on) {
    ForEachAlive(forcedHintObjects, [on](UsableObject& object) {
        if (on) {
            object.ForceHint(HintClip::PutBodyHere);
        } else {
            // HideHint leaves the icon up while hintForced is set, so the release has to come
            // first. A highlighted object keeps its icon even then.
            object.ReleaseHint();
            object.HideHint();
        }
    });
}

void UsableObjectFactory::CaptureItems(const UsableObject& object) {
    // Distances run from the emit point, not from the object's position. The wide search is made
    // only when this one finds nothing at all.
    ItemList items = ItemsNear(object, 2 * object.scanRadius);
    if (items.empty()) items = ItemsNear(object, kWideCaptureRadius);

    if (object.usedChild) {
        // Switched on before the search for colliders, which is made without IncludeInactive.
        object.usedChild->SetActive(true);
        for (const Ref<Collider>& wreckage : object.usedChild->GetComponentsInChildren<Collider>()) {
            for (const Ref<LevelItem>& item : items) {
                // Being near is not enough: only an item whose position lies within the bounds of
                // a wreckage collider is captured.
                if (!wreckage->Bounds().Contains(item->Object().Position())) continue;
                capturedItems.push_back(item);
                item->SetExcluded(true);
                item->isBlocked = true;
            }
        }
    }
    ItemRegistry::MarkChanged();
    // Comes after the flags are set and the registry is told, so that the resumed trees meet the
    // new state. It covers all items captured since the last ClearAll, not only those of this
    // object.
    ResumeCapturedHolders();
}

ItemList UsableObjectFactory::ItemsNear(const UsableObject& object, float radius) {
    ItemList items = ItemRegistry::GetItems();
    // Works on a local copy, so the registry keeps its items. The limit is exclusive: at a radius
    // of 80, an item exactly 80 away is dropped.
    std::erase_if(items, [&](const Ref<LevelItem>& item) {
        return !item || FlatDistance(item->Object().Position(), object.GetEmitPoint()) >= radius;
    });
    return items;
}

void UsableObjectFactory::ResumeCapturedHolders() {
    for (const Ref<LevelItem>& item : capturedItems) {
        // Items that are gone or have no holder are passed over, as are holders that are dead or
        // have no brain.
        const CharacterPtr holder = item ? item->GetHolder() : nullptr;
        if (holder && holder->brain && !holder->state.IsDead()) holder->brain->ResumeCurrentTree();
    }
}
