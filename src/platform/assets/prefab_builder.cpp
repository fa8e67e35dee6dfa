/*
 * Lays out a tree of game objects from a definition, then reads the settings of its components.
 * ApplyPrefab fills in a definition's parameters and passes it to Apply, which applies the prefab
 * it extends first and its own entries on top, and is reached again for each child that is built.
 * ApplyComponent only attaches components and stores their nodes in layers; ReadSettings takes
 * those nodes from the finished tree, so it has to run last.
 */
#include "platform/assets/prefab_builder.h"

#include <fmt/core.h>

#include "platform/assets/resources.h"
#include "platform/assets/settings.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/game_object.h"

namespace {

// Counts ApplyPrefab calls inside one another, through extends and through children alike; the
// 33rd throws.
constexpr int kDeepestNesting = 32;

/// Keys that steer the builder and are no property of the object.
bool IsDirective(std::string_view key) {
    constexpr std::array<std::string_view, 8> kKeys{"extends", "with",   "params", "abstract",
                                                    "if",      "repeat", "from",   "step"};
    return std::ranges::find(kKeys, key) != kKeys.end();
}

// Null and the word false are off; anything else is on, 0 included.
bool IsOn(const Node& value) {
    return value && !(value.IsScalar() && value.Text() == "false");
}

}  // namespace

std::unique_ptr<GameObject> PrefabBuilder::Build(std::string_view name, const Node& definition) {
    std::unique_ptr<GameObject> root = GameObject::MakeDetached(name);
    PrefabBuilder builder;
    builder.ApplyPrefab(*root, definition, {});
    builder.ReadSettings(*root);
    return root;
}

Node PrefabBuilder::Fill(const Node& definition, const Node& arguments) {
    Node values = definition["params"];
    for (const NodeEntry& entry : arguments.Entries()) {
        const std::string& key = entry.key.Text();
        if (!values.Has(key)) entry.key.Fail(fmt::format("the prefab has no parameter '{}'", key));
        values.Set(key, entry.value);
    }
    // The values are first filled from one another, so a default can build on another parameter:
    // with params w: 2 and size: $w, an argument w: 5 makes $size 5.
    return definition.Substitute(values.Substitute(values));
}

void PrefabBuilder::ApplyPrefab(GameObject& object, const Node& definition, const Node& arguments) {
    if (++depth > kDeepestNesting) definition.Fail("this prefab contains itself");
    Apply(object, Fill(definition, arguments));
    --depth;
}

void PrefabBuilder::Apply(GameObject& object, const Node& definition) {
    if (const Node& base = definition["extends"]) {
        const Node& baseDefinition = Resources::GetInstance().PrefabDefinition(base.Text());
        if (!baseDefinition) base.Fail(fmt::format("unknown Prefab '{}'", base.Text()));
        // The base goes first so that the entries below override it. A name entry in the base
        // would rename the object, so its name is put back afterwards.
        const std::string name = object.Name();
        ApplyPrefab(object, baseDefinition, definition["with"]);
        object.SetName(name);
    } else if (definition["with"]) {
        definition["with"].Fail("'with' needs 'extends'");
    }
    for (const NodeEntry& entry : definition.Entries()) {
        const std::string& key = entry.key.Text();
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            ApplyComponent(object, entry);
        } else if (key == "children") {
            for (const NodeEntry& child : entry.value.Entries()) ApplyChildren(object, child);
        } else if (!IsDirective(key)) {
            ApplyProperty(object, entry);
        }
    }
}

void PrefabBuilder::ApplyProperty(GameObject& object, const NodeEntry& entry) {
    const std::string& key = entry.key.Text();
    const Node& value = entry.value;
    if (key == "name") {
        object.SetName(value.Text());
    } else if (key == "at") {
        object.SetLocalPosition(ReadAs(value, object.LocalPosition()));
    } else if (key == "z") {
        object.SetLocalPosition({Vec2(object.LocalPosition()), value.Float()});
    } else if (key == "scale") {
        // One number scales x and y alike and leaves z at 1: 2 gives (2, 2, 1).
        object.SetLocalScale(value.IsScalar() ? Vec3(value.Float(), value.Float(), 1)
                                              : ReadAs(value, object.LocalScale()));
    } else if (key == "rotation") {
        // One number is a turn about z: 90 gives (0, 0, 90).
        object.SetLocalEulerAngles(value.IsScalar() ? Vec3(0, 0, value.Float()) : ReadAs<Vec3>(value));
    } else if (key == "layer") {
        if (value.Int() < 0 || value.Int() >= GameObject::kLayerCount) value.Fail("a layer is 0 to 31");
        object.SetLayer(value.Int());
    } else if (key == "tag") {
        object.SetTag(value.Text());
    } else if (key == "active") {
        object.SetActive(value.Bool());
    } else {
        entry.key.Fail(fmt::format("unknown key '{}'", key));
    }
}

void PrefabBuilder::ApplyComponent(GameObject& object, const NodeEntry& entry) {
    const ComponentFactory factory = Service<ComponentRegistry>().Find(entry.key.Text());
    if (!factory) entry.key.Fail(fmt::format("unknown component '{}'", entry.key.Text()));
    auto& components = object.components;
    // A definition that names a component its base already has adds settings to that one instead
    // of attaching a second.
    const auto inherited = std::ranges::find_if(components, [factory](const auto& c) { return c->factory == factory; });
    if (!entry.value) {
        if (inherited == components.end()) entry.key.Fail("there is no such component to remove; write {} to add one");
        // Its nodes stay in layers under its address; if it were freed, a new component at that
        // address would pick them up.
        removed.emplace_back(std::move(*inherited));
        components.erase(inherited);
        return;
    }
    Component& component = inherited != components.end() ? **inherited : object.Attach(factory);
    // The base has stored its node earlier, so the vector runs from the innermost base to the
    // outermost definition.
    layers[&component].push_back(entry.value);
}

void PrefabBuilder::ApplyChildren(GameObject& parent, const NodeEntry& entry) {
    const Node& definition = entry.value;
    if (!definition["repeat"]) {
        ApplyChild(parent, entry.key, definition);
        return;
    }
    const int first = ReadAs<int>(definition["from"]);
    const int count = definition["repeat"].Int();
    if (count < 0) definition["repeat"].Fail(fmt::format("cannot repeat {} times", count));
    for (int i = 0; i < count; ++i) {
        // A repeat inside a repeat needs a counter of its own: the name's last `$` says which.
        const std::string& name = entry.key.Text();
        // An outer repeat has already filled its counter in here, so of cell$i$j only $j is left
        // for the inner one.
        const std::size_t dollar = name.rfind('$');
        if (dollar == std::string::npos) entry.key.Fail("a repeated child needs a counter in its name, such as $i");
        const Node counter = Node::Map().Set(name.substr(dollar + 1, 1), Node::Number(first + i, entry.key));
        // ApplyChild returns null for a child that is removed or switched off; i still advances,
        // so its place stays empty.
        if (GameObject* child = ApplyChild(parent, entry.key.Substitute(counter), definition.Substitute(counter))) {
            // The step is added to the child's own position and counts from 0, whatever from says:
            // at x 5 with a step of 10, the third copy stands at x 25.
            child->SetLocalPosition(child->LocalPosition() + ReadAs<Vec3>(definition["step"]) * static_cast<float>(i));
        }
    }
}

GameObject* PrefabBuilder::ApplyChild(GameObject& parent, const Node& name, const Node& definition) {
    GameObject* child = parent.FindChild(name.Text()).Get();
    if (!definition) {
        if (!child) name.Fail("there is no such child to remove; write {} to add an empty one");
        removed.emplace_back(child->Detach());
        return nullptr;
    }
    // Has is asked first, since an if that was filled with null counts as off, while no if at all
    // means on. An inherited child stays as it was.
    if (definition.Has("if") && !IsOn(definition["if"])) return nullptr;
    if (!child) child = &parent.Adopt(GameObject::MakeDetached(name.Text()));
    Apply(*child, definition);
    return child;
}

void PrefabBuilder::ReadSettings(GameObject& object) {
    // Children come first, so their components are validated before the parent's.
    for (const auto& child : object.children) ReadSettings(*child);
    // Validate may add a companion component, which has no settings to read.
    for (const Ref<Component>& component : object.Components()) {
        // ApplyComponent stores at least one node for each component it attaches, so back()
        // exists; it is the outermost definition's.
        const std::vector<Node>& nodes = layers.at(component.Get());
        component->AllSettings().ReadLayers(nodes, &object);
        component->Validate(nodes.back());
    }
}
