#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class GameObject;
class Sprite;
class SpriteAnimator;
class Text;

/// Shortcuts over sprites, animators and texts. Each does nothing when its subject is missing.
class WidgetUtil {
public:
    enum class Reach { Self, Descendants };

    /// Also finds the sprite of an animator that has not been shown yet.
    static Ref<Sprite> FindSprite(const Ref<GameObject>& object);

    /// Both are short names within the sprite's sheet. When it has neither, the sprite stays as it is.
    static void SetSpriteOrFallback(const Ref<Sprite>& sprite, std::string_view name, std::string_view fallback);
    static void SetSpriteAlpha(const Ref<Sprite>& sprite, float alpha);
    static void SetTextAlpha(const Ref<Text>& text, float alpha);
    // For these two, an object without a sprite ends the walk down its branch.
    static void SetChildSpritesColor(const Ref<GameObject>& object, Color color, Reach reach);
    static void SetChildSpritesSortingOrder(const Ref<GameObject>& object, int order);

    static void ShowClipFirstFrame(const Ref<GameObject>& object, std::string_view clip);
    static void RestartClip(const Ref<SpriteAnimator>& animator, std::string_view clip);

    /// Replaces the object's children by one SpriteBatch that draws their sprites.
    static void BatchChildSprites(const Ref<GameObject>& object, bool flattenDepth);
};

class TweenUtil {
public:
    /// Those of the object's transform and of its sprite.
    static void KillTweens(const Ref<GameObject>& object);
    static void KillTree(const Ref<GameObject>& object);
};
