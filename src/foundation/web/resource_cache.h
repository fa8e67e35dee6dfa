#pragma once

#include <string>

#include "platform/core/ref.h"

class GameObject;
struct SpriteFrame;

/// Makes objects that show one whole picture: one unit to a pixel, with the origin at the top left corner.
class ResourceCache {
public:
    enum class Use { Bypass, Cache };

    /// Empty when there is no sprite of that name, which the cache remembers too. An empty `objectName` is not used.
    static Ref<GameObject> CreateSprite(const std::string& path, const std::string& objectName, Use use);
    static Ref<GameObject> CreateSprite(const SpriteFrame& picture);
    static bool Remove(const std::string& path);
    static void Clear();
};
