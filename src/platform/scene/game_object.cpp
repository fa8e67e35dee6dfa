/*
 * Keeps the tree of scene objects: who owns whom, which objects are active, and where they are in
 * the world. An object belongs to its parent's children or to the World's roots, and Detach and
 * Enter move it between them. Active flags are spread down the tree first, and the components
 * affected are refreshed afterwards. World placements are worked out on demand: a change marks the
 * object and all below it stale, and the next read computes them again from the parent's.
 * Destroyed objects say farewell while still in the tree, then leave it and pass to the World.
 */
#include "platform/scene/game_object.h"

#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace {

// Searches depth first, an object before its children, and skips everything below an inactive one.
// A match on the first step alone is not enough: if the rest of the path leads nowhere or to an
// inactive object, the search goes on below.
GameObject* FindActive(GameObject& object, std::string_view first, std::string_view rest) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == first) {
        const Ref<GameObject> found = object.FindPath(rest);
        if (found && found->ActiveInHierarchy()) return found.Get();
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = FindActive(*object.Child(i), first, rest)) return found;
    }
    return nullptr;
}

/// Splits "a/b/c" into "a" and "b/c".
std::pair<std::string_view, std::string_view> FirstStep(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// A scale of 0 flattens an axis and cannot be undone, so 0 stands in for the infinity or NaN that
// would otherwise spread through positions and scales.
float DivideOrZero(float value, float divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    return {DivideOrZero(value.x, divisor.x), DivideOrZero(value.y, divisor.y), DivideOrZero(value.z, divisor.z)};
}

}  // namespace

GameObject::GameObject(std::string_view name) : id(++Service<World>().lastInstanceId), name(name) {}

GameObject::~GameObject() = default;

std::unique_ptr<GameObject> GameObject::MakeDetached(std::string_view name) {
    return std::unique_ptr<GameObject>(new GameObject(name));
}

Ref<GameObject> GameObject::Create(std::string_view name, const Ref<GameObject>& parent) {
    return Enter(MakeDetached(name), parent);
}

Ref<GameObject> GameObject::Instantiate(const GameObject& source, const Ref<GameObject>& parent) {
    std::vector<std::pair<const GameObject*, GameObject*>> copies;
    std::unique_ptr<GameObject> root = source.CopyTree(copies);
    Twins twins;
    // The whole tree gets its twins before any setting is copied, so that CopyFrom has the
    // complete map, including objects and components that come later in the tree. Attach sends no
    // message, so nothing runs on a half-built copy.
    for (const auto& [from, to] : copies) {
        twins[from] = to;
        for (const auto& component : from->components) twins[component.get()] = &to->Attach(component->factory);
    }
    for (const auto& [from, to] : copies) {
        // Components were attached in the source's order, so equal indices belong together.
        for (std::size_t i = 0; i < to->components.size(); ++i) {
            to->components[i]->AllSettings().CopyFrom(from->components[i]->AllSettings(), twins);
        }
    }
    // Entering comes last because it may send Awake, which counts on the settings being in place.
    return Enter(std::move(root), parent);
}

// Copies the objects without their components, and lists each pair with parents ahead of their
// children. The copy is not yet part of the scene, and only its own activeSelf is taken over, not
// the derived active flag.
std::unique_ptr<GameObject> GameObject::CopyTree(std::vector<std::pair<const GameObject*, GameObject*>>& copies) const {
    std::unique_ptr<GameObject> copy = MakeDetached(name);
    copy->tag = tag;
    copy->layer = layer;
    copy->activeSelf = activeSelf;
    copy->localPosition = localPosition;
    copy->localRotation = localRotation;
    copy->localScale = localScale;
    copies.emplace_back(this, copy.get());
    for (const auto& child : children) copy->Adopt(child->CopyTree(copies));
    return copy;
}

Ref<GameObject> GameObject::Enter(std::unique_ptr<GameObject> object, const Ref<GameObject>& parent) {
    Ref<GameObject> entered = object.get();
    if (parent) {
        parent->Adopt(std::move(object));
    } else {
        object->atTopOfScene = true;
        Service<World>().roots.push_back(std::move(object));
    }
    // Comes before RefreshActive, so that a message sent from there reads the placement under the
    // new parent. After Adopt this returns at once; for a top object it does the marking.
    entered->MarkStale();
    entered->RefreshActive();
    return entered;
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->parent = this;
    child->MarkStale();
    return *children.emplace_back(std::move(child));
}

// Hands ownership to the caller and leaves the active flags as they were. The caller must follow
// with Enter or RefreshActive to bring them up to date.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent && !atTopOfScene) throw std::logic_error(Path() + " is a prefab's original, not a scene object");
    auto& siblings = parent ? parent->children : Service<World>().roots;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    atTopOfScene = false;
    return self;
}

Ref<GameObject> GameObject::Find(std::string_view name) {
    const auto [first, rest] = FirstStep(name);
    for (const auto& root : Service<World>().roots) {
        if (GameObject* found = FindActive(*root, first, rest)) return found;
    }
    return nullptr;
}

void GameObject::Destroy() {
    Service<World>().doomedObjects.emplace_back(this);
}

void GameObject::DestroyImmediate() {
    if (dying) return;
    // Comes before the farewells, so that a message that calls DestroyImmediate or SetParent on an
    // object in this tree has no effect.
    MarkDying();
    std::vector<Component*> all;
    CollectComponents(&Is<Component>, Search::IncludeInactive, all);
    // Sent while the object is still in its place, so Path and the parent work inside OnDisable
    // and OnDestroy. The list was gathered beforehand, as a message may change the tree; a
    // component destroyed in the meantime ignores the second farewell.
    for (Component* component : all) component->SendFarewell();
    std::unique_ptr<GameObject> self = Detach();
    // Also reaches whatever a farewell message put below this object.
    RefreshActive();
    ExpireTree();
    Service<World>().deadObjects.push_back(std::move(self));
}

// Marks objects only. A component's own flag must stay clear until SendFarewell, which would
// otherwise return without sending anything.
void GameObject::MarkDying() {
    dying = true;
    for (const auto& child : children) child->MarkDying();
}

void GameObject::ExpireTree() {
    // Set again for objects that joined the tree during the farewells, after MarkDying had passed.
    dying = true;
    Expire();
    for (const auto& component : components) {
        component->dying = true;
        component->Expire();
    }
    for (const auto& child : children) child->ExpireTree();
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void GameObject::SetLayer(int index) {
    if (index < 0 || index >= kLayerCount) throw std::out_of_range("a layer is 0 to 31");
    layer = index;
    // No transform changes here, but this way a watched object's components get OnMoved for a new
    // layer too.
    MarkStale();
}

void GameObject::SetActive(bool activate) {
    if (std::exchange(activeSelf, activate) != activate) RefreshActive();
}

void GameObject::RefreshActive() {
    // Every flag is right before the first message goes out, since a message may look at or change any of them.
    // Nested calls share one list, so that toggling an object allocates nothing.
    std::vector<Component*>& affected = Service<World>().refreshStack;
    // Entries before this index belong to outer calls that are still at work. The loop uses
    // indices because a nested call may grow the list and move its storage; it cuts the list back
    // to its own start before returning.
    const std::size_t first = affected.size();
    SpreadActive(affected);
    for (std::size_t i = first; i < affected.size(); ++i) affected[i]->Refresh();
    affected.resize(first);
}

// An object is active if it is switched on itself and its parent is active; without a parent it
// must be at the top of the scene, which keeps prefab originals inactive. Where the flag does not
// change, nothing below can change either, so the walk stops: activating a parent skips a child
// that is switched off, with all its descendants.
void GameObject::SpreadActive(std::vector<Component*>& affected) {
    const bool now = activeSelf && (parent ? parent->active : atTopOfScene);
    if (std::exchange(active, now) == now) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActive(affected);
}

Ref<GameObject> GameObject::Root() {
    return parent ? parent->Root() : this;
}

// Detach keeps the active flags and Enter compares against them, so a move between two active
// parents sends neither OnDisable nor OnEnable. A null parent puts the object at the top of the
// scene.
void GameObject::SetParent(const Ref<GameObject>& newParent, Keep keep) {
    if (newParent.Get() == parent || dying) return;
    if (newParent && newParent->IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    const Placement before = WorldPlacement();
    std::unique_ptr<GameObject> self = Detach();
    // Under a parent at x = 10 with scale 2, an object at x = 14 with scale 1 gets a local x of
    // (14 - 10) / 2 = 2 and a local scale of 0.5.
    if (keep == Keep::World) {
        localPosition = newParent ? newParent->InverseTransformPoint(before.origin) : before.origin;
        localRotation = newParent ? glm::conjugate(newParent->Rotation()) * before.rotation : before.rotation;
        localScale = newParent ? DivideOrZero(before.scale, newParent->WorldScale()) : before.scale;
    }
    Enter(std::move(self), newParent);
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> refs;
    refs.reserve(children.size());
    for (const auto& child : children) refs.emplace_back(child.get());
    return refs;
}

Ref<GameObject> GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

// Finds inactive objects too. An empty step means the top object, so "/a" is that object's child
// a, whatever object the search starts from. ".." at the top gives null, as does a name that no
// child has.
Ref<GameObject> GameObject::FindPath(std::string_view path) {
    if (path.empty()) return this;
    const auto [step, rest] = FirstStep(path);
    Ref<GameObject> next = this;
    if (step.empty()) {
        next = Root();
    } else if (step == "..") {
        next = parent;
    } else if (step != ".") {
        next = FindChild(step);
    }
    return next ? next->FindPath(rest) : nullptr;
}

// An object counts as inside itself, so SetParent refuses that case along with its descendants.
bool GameObject::IsInside(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Component& GameObject::AddComponent(ComponentFactory factory) {
    Component& component = Attach(factory);
    component.Refresh();
    return component;
}

// Sends no message; AddComponent follows with Refresh, and Instantiate waits until the settings
// are copied. The factory is kept so that a clone can make a component of the same type.
Component& GameObject::Attach(ComponentFactory factory) {
    Component& component = *components.emplace_back(factory());
    component.object = this;
    component.factory = factory;
    return component;
}

std::vector<Ref<Component>> GameObject::Components() const {
    std::vector<Ref<Component>> refs;
    refs.reserve(components.size());
    for (const auto& component : components) refs.emplace_back(component.get());
    return refs;
}

Component* GameObject::FindComponent(ComponentTest test) const {
    for (const auto& component : components) {
        if (test(*component)) return component.get();
    }
    return nullptr;
}

Component* GameObject::FindComponentBelow(ComponentTest test, Search search) const {
    // The starting object is searched even if it is inactive; ActiveOnly leaves out only
    // descendants that are switched off, with everything below them.
    if (Component* own = FindComponent(test)) return own;
    for (const auto& child : children) {
        if (search == Search::ActiveOnly && !child->activeSelf) continue;
        if (Component* found = child->FindComponentBelow(test, search)) return found;
    }
    return nullptr;
}

void GameObject::CollectComponents(ComponentTest test, Search search, std::vector<Component*>& found) const {
    for (const auto& component : components) {
        if (test(*component)) found.push_back(component.get());
    }
    for (const auto& child : children) {
        if (search == Search::IncludeInactive || child->activeSelf) child->CollectComponents(test, search, found);
    }
}

bool GameObject::SendMessage(std::string_view message) {
    bool heard = false;
    // Walks a copy of the list, because a handler may add or destroy components. Both tests are
    // repeated for each one, so a handler that deactivates the object keeps the message from the
    // rest.
    for (const Ref<Component>& ref : Components()) {
        Component* component = ref.Get();
        if (!component || !active) continue;
        RunGuarded([&] { component->OnMessage(message); }, [&] { return component->Describe(); });
        // The default OnMessage clears wantsMessages, so a component that does not override it
        // does not count as a listener.
        heard |= component->wantsMessages;
    }
    return heard;
}

bool GameObject::BroadcastMessage(std::string_view message) {
    bool heard = SendMessage(message);
    for (const Ref<GameObject>& child : Children()) {
        if (child) heard |= child->BroadcastMessage(message);
    }
    return heard;
}

void GameObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkStale();
}

void GameObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkStale();
}

void GameObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkStale();
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation out
    // of the world rotation.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    const Placement& world = WorldPlacement();
    return world.origin + world.axes * local;
}

// Undoes the parents' transforms first, then this object's position, rotation and scale. With a
// parent at x = 10 and scale 2, and a local x of 1 and scale of 0.5, a world x of 14 becomes 2 for
// the parent, 1 after the position and 2 after the scale.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 offset = (parent ? parent->InverseTransformPoint(world) : world) - localPosition;
    return DivideOrZero(localRotation == Quat() ? offset : glm::conjugate(localRotation) * offset, localScale);
}

void GameObject::MarkStale() {
    // Whatever lies below a stale object is stale too, and has been told.
    if (std::exchange(stale, true)) return;
    // Sent once per change of state: further moves stay silent until UpdatePlacement has cleared
    // stale, so OnMoved tells that something moved, not how often.
    if (watched) {
        for (const auto& component : components) component->OnMoved();
    }
    for (const auto& child : children) child->MarkStale();
}

void GameObject::UpdatePlacement() const {
    glm::mat3 axes = glm::mat3_cast(localRotation);
    // Each column is one local axis, turned and then stretched by its own scale.
    for (int i = 0; i < 3; ++i) axes[i] *= localScale[i];
    if (parent) {
        const Placement& above = parent->WorldPlacement();
        // The product of axes also holds the skew that arises when a turned child sits under an
        // unevenly scaled parent. Scale is multiplied component by component and cannot express
        // that, so points are transformed with axes.
        placement = {above.origin + above.axes * localPosition, above.axes * axes, above.rotation * localRotation,
                     above.scale * localScale};
    } else {
        placement = {localPosition, axes, localRotation, localScale};
    }
    stale = false;
}
