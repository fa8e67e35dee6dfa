#pragma once

#include <string_view>

#include "platform/core/ref.h"

class GameObject;
class SpriteAnimator;

/// Plays named clips on an object's animator. Without one it does nothing.
class SpriteWidget {
public:
    SpriteWidget() = default;
    explicit SpriteWidget(const Ref<GameObject>& object);

    void SetVisible(bool visible);
    /// A name that the library lacks changes nothing.
    void SetSprite(std::string_view clipName);
    void Release() { *this = {}; }

private:
    Ref<SpriteAnimator> animator;
};
