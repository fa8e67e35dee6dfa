#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/scene_names.h"
#include "platform/scene/game_object.h"

enum class Space { World, Local };
/// Where a child ends up when it is given a parent.
enum class Reparent { KeepWorldPosition, ResetToOrigin };

class GameObjectUtilRoot;

/// The small, frequent jobs on the scene graph. Wherever an operation takes a Ref, a missing object is no error: it
/// does nothing, or gives nothing.
class GameObjectUtil {
public:
    using Object = Ref<GameObject>;

    /// The z of something that stands at the bottom edge of a level.
    static constexpr float kBaseDepth = 90;

    static GameObjectUtil& GetInstance();
    /// Every scene's start-up calls it. Until the first call, Instantiate and Destroy do nothing.
    static void Init();

    static void SetParent(const Object& parent, const Object& child, Reparent mode);
    static Object LoadPrefab(std::string_view path);
    /// A copy at the top of the scene, at the origin and unrotated.
    static Object Instantiate(const Object& source);
    /// A copy at the origin of `parent`.
    static Object InstantiatePrefab(std::string_view path, const Object& parent = nullptr);
    /// A copy at the top of the scene, at the position that the source has in that space.
    static Object InstantiateAt(const GameObject& source, Space space);
    static void Destroy(const Object& object);
    static void UnloadAsset(const Object& prefab);

    /// Direct children only, active or not.
    static Object FindChild(const Object& object, std::string_view name);
    /// The component of the direct child of that name.
    template <class T>
    static Ref<T> FindChildComponent(const Object& object, std::string_view name) {
        const Object child = FindChild(object, name);
        return child ? child->GetComponent<T>() : nullptr;
    }
    static std::vector<Object> GetChildren(const Object& object);
    static Object GetChildAt(const Object& object, int position);
    static int GetChildCount(const Object& object);
    enum class Self { Exclude, Include };
    static void CollectDescendants(std::vector<Object>& list, GameObject& object, Self self);
    static void DestroyChildren(const Object& object);
    static void DeactivateChildren(const Object& object);
    static void ActivateChildren(const Object& object);
    /// Shows or hides the direct children that carry a sprite.
    static void SetChildrenActiveWithComponent(const Object& object, bool active);
    static void SetChildSpritesAlpha(const Object& object, double alpha);
    static void SetActive(const Object& object, bool active);
    /// Every name from the root down, each followed by a slash and `suffix`.
    static std::string GetPathName(const GameObject& object, std::string_view suffix);
    static Object GetGameObjectOf(const Component& component) { return component.Object(); }
    static bool IsSameObject(const Object& a, const Object& b) { return a && a == b; }

    static void SetLocalScale(const Object& object, Vec3 scale);
    static void SetPosition(const Object& object, Space space, Vec3 position);
    static void SetX(const Object& object, Space space, float x);
    static void SetY(const Object& object, Space space, float y);
    /// Positive infinity, the depth of anything while no level is built, is written as 0.
    static void SetZ(const Object& object, Space space, float z);
    static Vec3 GetAbsDelta(const Object& a, const Object& b);
    static Quat RotationTowards(Vec2 from, Vec2 to, int offsetDegrees);

    /// The z that sorts a thing by its height in the level: the lower, the nearer.
    static float GetDepthFor(const GameObject& object) { return GetDepthForY(object.Position().y); }
    static float GetDepthForY(float y);
    static float GetFixedDepthFor(const GameObject& object);

    static std::string GetEmptyText() { return {}; }
    static Vec2 GetRendererSize(const GameObject& object);
    /// Encloses the world's origin and all that the tree draws.
    static Rect GetTreeBounds(const GameObject& object);
    /// z is 0, or -1 when the tree draws nothing.
    static Vec3 GetMeshMinCorner(const Object& object, GameObject::Search search);
    static Vec3 GetMeshMaxCorner(const Object& object, GameObject::Search search);
    static Vec2 GetMeshExtentSize(const Object& object, GameObject::Search search);

private:
    Ref<GameObjectUtilRoot> rootComponent;
    bool initialized = false;
    /// The current scene's spawn root, under its scene root when it has one.
    Object spawnRoot;
    Object parentObject;
    std::string_view parentName = names::kSceneRoot;
    std::string_view spawnRootName = "SpawnRoot";
};

/// Marks a scene's spawn root. Its operations need nothing of that object, so they also work between scenes.
class GameObjectUtilRoot final : public Component {
public:
    static Ref<GameObject> InstantiateAtOrigin(const Ref<GameObject>& source);
    static void DestroyObject(const Ref<GameObject>& object);
    static void KillTweens(const Component& component);
    static void KillTweensInTree(GameObject& object);
};
