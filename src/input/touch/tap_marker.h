#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class LevelItem;
class SpriteAnimator;

/// Shows where a tap has sent the player. It is a level item, which the player's touch tree walks to.
class TapMarker {
public:
    /// Hidden.
    static TapMarker Create();

    /// False once the level has disposed of the item.
    bool Exists() const { return static_cast<bool>(item); }
    void Show();
    /// A hidden marker is no destination: a tree that is restarted for another reason does not walk back to it.
    void Hide();
    void Place(Vec2 point);
    void PlayArrive();

private:
    Ref<LevelItem> item;
    Ref<SpriteAnimator> animator;
};
