/*
 * Finds or makes the objects that a level's contents hang from, and makes instances of prefabs.
 */
#include "objects/base/level_parts.h"

#include "foundation/scene_names.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"

namespace level_parts {

// Without a parent it searches by name alone. What it makes is found by the next call, so repeated
// calls share one object.
Ref<GameObject> Under(const Ref<GameObject>& parent, std::string_view name) {
    const Ref<GameObject> found = parent ? parent->FindChild(name) : GameObject::Find(name);
    return found ? found : GameObject::Create(name, parent);
}

Ref<GameObject> InLayout(std::string_view name) {
    // Works from the inside out: level root, layout, then the named object, each made if missing.
    return Under(Under(Under(nullptr, names::kLevelRoot), names::kLayout), name);
}

Ref<GameObject> Instantiate(std::string_view folder, std::string_view name) {
    const Ref<GameObject> prefab = Resources::GetInstance().LoadPrefab(std::string(folder).append(name));
    if (prefab) return GameObject::Instantiate(*prefab);
    Log::Info("There is no prefab {}{}", folder, name);
    return nullptr;
}

}  // namespace level_parts
