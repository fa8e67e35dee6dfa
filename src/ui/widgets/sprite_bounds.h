#pragma once

#include <string_view>

#include "platform/core/ref.h"

class GameObject;

/// Measures an object's sprite in whole units. A missing object is an error and measures 0.
class SpriteBounds {
public:
    static int GetWidth(const Ref<GameObject>& object);
    static int GetHeight(const Ref<GameObject>& object);
    /// False for the name of a sprite part, which is never baked.
    static bool HasNoMarker(std::string_view text);
};
