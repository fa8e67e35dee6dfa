#pragma once

#include "foundation/scene_names.h"
#include "platform/scene/game_object.h"

/// A direct child of the running level's layout; empty when there is no level or no such child.
inline Ref<GameObject> FindInLayout(std::string_view child) {
    const Ref<GameObject> root = GameObject::Find(names::kLevelRoot);
    const Ref<GameObject> layout = root ? root->FindChild(names::kLayout) : nullptr;
    return layout ? layout->FindChild(child) : nullptr;
}
