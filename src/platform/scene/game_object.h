#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

/// A node of the scene: a name, a transform, components and children. Keep a Ref to one, never a pointer.
class GameObject final : public Tracked {
public:
    static constexpr int kLayerCount = 32;

    /// A new empty object at the top of the scene, or at the origin of `parent`.
    static Ref<GameObject> Create(std::string_view name, const Ref<GameObject>& parent = nullptr);
    /// Copies a prefab's original or a live object, with its name, local transform, children and component settings.
    /// The copy is complete and under `parent` before any of it wakes.
    static Ref<GameObject> Instantiate(const GameObject& source, const Ref<GameObject>& parent = nullptr);
    /// The first active object of that name, parents before children. "A/B" is a B directly under an A.
    static Ref<GameObject> Find(std::string_view name);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// Removes the object and its children at the end of the frame.
    void Destroy();
    /// Empties all Refs now. The memory lasts to the end of the frame, so a component may do this to its own object.
    void DestroyImmediate();
    /// For an object at the top of the scene.
    void KeepAcrossScenes() { persistent = true; }

    /// Rises with the order of creation and is never used again.
    int InstanceId() const { return id; }
    const std::string& Name() const { return name; }
    void SetName(std::string_view text) { name = text; }
    /// "Root/Child/Name", for messages.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view text) { tag = text; }
    /// Not inherited from the parent.
    int Layer() const { return layer; }
    void SetLayer(int index);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return active; }
    void SetActive(bool activate);

    Ref<GameObject> Parent() const { return parent; }
    Ref<GameObject> Root();
    enum class Keep { World, Local };
    /// An empty `newParent` is the top of the scene. Keeps position, rotation and scale in the given space.
    void SetParent(const Ref<GameObject>& newParent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<GameObject> Child(int index) const { return children.at(index).get(); }
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<GameObject>> Children() const;
    /// The first direct child of that name, active or not.
    Ref<GameObject> FindChild(std::string_view childName) const;
    /// Follows "Child/Part", "../Sibling", "." or "/FromTheRoot", through inactive objects too.
    Ref<GameObject> FindPath(std::string_view path);
    /// Also true for the object itself.
    bool IsInside(const GameObject& ancestor) const;

    /// The component wakes before this returns, if the object is active.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(&MakeComponent<T>));
    }
    Component& AddComponent(ComponentFactory factory);
    /// The first component that is a T; empty when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FindComponent(&Is<T>));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    enum class Search { ActiveOnly, IncludeInactive };
    /// From this object and everything below it, parents before children.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Component*> found;
        CollectComponents(&Is<T>, search, found);
        std::vector<Ref<T>> refs;
        for (Component* component : found) refs.emplace_back(static_cast<T*>(component));
        return refs;
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindComponentBelow(&Is<T>, search));
    }
    /// From this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }
    std::vector<Ref<Component>> Components() const;
    /// Calls OnMessage of each component, if the object is active. False when none of them takes messages.
    bool SendMessage(std::string_view message);
    /// The same for this object and everything below it.
    bool BroadcastMessage(std::string_view message);

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    /// The object's space as seen from the world.
    struct Placement {
        Vec3 origin;
        /// Where the local x, y and z axes point, scale included.
        glm::mat3 axes;
        Quat rotation;
        Vec3 scale;
    };
    const Placement& WorldPlacement() const {
        if (stale) UpdatePlacement();
        return placement;
    }
    Vec3 Position() const { return WorldPlacement().origin; }
    Quat Rotation() const { return WorldPlacement().rotation; }
    /// The product of the local scales up the hierarchy.
    Vec3 WorldScale() const { return WorldPlacement().scale; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 TransformPoint(Vec3 local) const;
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class Component;
    friend class PrefabBuilder;
    friend class World;
    using ComponentTest = bool (*)(const Component&);

    template <class T>
    static bool Is([[maybe_unused]] const Component& component) {
        if constexpr (std::is_same_v<T, Component>) {
            return true;
        } else if constexpr (std::is_final_v<T>) {
            return typeid(component) == typeid(T);
        } else {
            return dynamic_cast<const T*>(&component) != nullptr;
        }
    }

    explicit GameObject(std::string_view name);
    /// An object outside the scene, which is never active.
    static std::unique_ptr<GameObject> MakeDetached(std::string_view name);
    std::unique_ptr<GameObject> CopyTree(std::vector<std::pair<const GameObject*, GameObject*>>& copies) const;
    static Ref<GameObject> Enter(std::unique_ptr<GameObject> object, const Ref<GameObject>& parent);
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    Component& Attach(ComponentFactory factory);

    Component* FindComponent(ComponentTest test) const;
    Component* FindComponentBelow(ComponentTest test, Search search) const;
    void CollectComponents(ComponentTest test, Search search, std::vector<Component*>& found) const;

    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void MarkDying();
    void ExpireTree();
    void MarkStale();
    void UpdatePlacement() const;

    int id;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool atTopOfScene = false;
    bool persistent = false;
    bool dying = false;
    bool watched = false;
    mutable bool stale = true;
    GameObject* parent = nullptr;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Placement placement;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
};
