#pragma once

#include <string>
#include <vector>

#include "characters/actions/action_kind.h"
#include "objects/base/object_type.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

class DepthAnchor;
class GameObject;
class LevelItem;
class UsableObject;

using UsableObjectList = std::vector<Ref<UsableObject>>;

/// Whether an object's draw order follows its height on the screen, or is given.
enum class ObjectLayer { FixedDepth, HeightSorted };

/// What UsableObjectFactory::Spawn is to make, and where.
struct ObjectRequest {
    /// Without the `objects/` in front.
    std::string prefabName;
    ObjectType type{};
    ActionKind requiredAction = ActionKind::None;
    ActionKind grantedAction = ActionKind::None;
    ObjectLayer layer = ObjectLayer::HeightSorted;
    /// Overrides the layer's depth.
    Ref<DepthAnchor> depthAnchor{};
    std::string text{};
    Vec2 position{};
    float fixedDepth = 0;
};

/// Makes a level's usable objects, keeps the lists by which the game finds them, and works the player's use buttons.
class UsableObjectFactory : public Tracked {
public:
    static UsableObjectFactory& GetInstance();

    /// At the start of each level.
    void Init();
    /// Empty for a type without a kind and, with an error logged, for a prefab that does not exist.
    Ref<UsableObject> Spawn(const ObjectRequest& request);
    Ref<UsableObject> AddKind(GameObject& levelObject, ObjectType type);
    void Remove(const Ref<UsableObject>& object);
    void ClearAll();

    /// Tracked objects are refreshed every frame.
    void Track(const Ref<UsableObject>& object);
    void Unregister(const Ref<UsableObject>& object);
    void RefreshAll();

    /// Scenery has no HUD parts, and the player cannot reach it.
    static bool IsScenery(ObjectType type);
    /// Scenery that takes its look from its spawner.
    static bool IsPairedType(ObjectType type);
    static bool IsTypeNamed(const Ref<UsableObject>& object, ObjectCategory category);

    /// The lookups do not see scenery.
    Ref<UsableObject> FindByGameObject(const Ref<GameObject>& levelObject) const;
    Ref<UsableObject> FindByTypeId(ObjectType type) const;
    /// With the scenery, which comes last.
    UsableObjectList GetAll() const;

    /// The passages that a hunted player was seen to take. Callers may remove entries.
    UsableObjectList& GetTaggedList() { return taggedObjects; }
    /// False when it was tagged already.
    bool AddTagged(const Ref<UsableObject>& object);

    const Ref<GameObject>& GetSortedRoot() const { return sortedRoot; }
    const Ref<GameObject>& GetFixedDepthRoot() const { return fixedDepthRoot; }

    void ClearHighlights();
    /// The use button. False when there was nothing to use.
    bool UseHighlighted();
    /// The carry button, which works only objects that take a body. Returns how many it used.
    int UseHighlightedAlt();

    void ShowHints();
    void HideHints();
    /// Points out, or stops pointing out, the places to stash a body.
    void ForceHints(bool on);

    /// Takes the standing spots under the object's wreckage out of use.
    void CaptureItems(const UsableObject& object);
    static std::vector<Ref<LevelItem>> ItemsNear(const UsableObject& object, float radius);
    void ResumeCapturedHolders();

private:
    UsableObjectList mainObjects;
    UsableObjectList trackedObjects;
    UsableObjectList pairedObjects;
    UsableObjectList forcedHintObjects;
    UsableObjectList taggedObjects;
    std::vector<Ref<LevelItem>> capturedItems;
    Ref<GameObject> sortedRoot;
    Ref<GameObject> fixedDepthRoot;
};
