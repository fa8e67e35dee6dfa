#pragma once

#include <string_view>

#include "platform/scene/game_object.h"

/// The places in a level's tree where objects and events go. A level need not bring them: they are made on demand.
namespace level_parts {

Ref<GameObject> Under(const Ref<GameObject>& parent, std::string_view name);
Ref<GameObject> InLayout(std::string_view name);

/// Empty, with a line in the log, when the folder has no such prefab.
Ref<GameObject> Instantiate(std::string_view folder, std::string_view name);

}  // namespace level_parts
