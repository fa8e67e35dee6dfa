#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class GameObject;
class Sprite;

/// What the sprite wrappers share. One on an object without a Sprite is unbound and does nothing.
class SpriteWrapper {
public:
    explicit SpriteWrapper(const Ref<GameObject>& object);

    bool IsBound() const { return static_cast<bool>(sprite); }
    Ref<GameObject> GetGameObject() const;
    void SetColor(Color color);
    void SetVisible(bool visible);
    void Release() { sprite = nullptr; }

protected:
    Ref<Sprite> sprite;
};

class BaseSpriteWidget final : public SpriteWrapper {
public:
    using SpriteWrapper::SpriteWrapper;

    /// Sprites are flat: z is ignored.
    void SetScale(Vec3 scale) { SetScaleXY(scale.x, scale.y); }
    void SetScaleXY(float x, float y);
    void SetAlpha(float alpha);
    Vec2 GetPixelSize() const;
};

/// Shows a share of its sprite, from the lower left corner. It finds the sprite whole, and leaves it so.
class ClippedSpriteWidget final : public SpriteWrapper {
public:
    explicit ClippedSpriteWidget(const Ref<GameObject>& object) : SpriteWrapper(object) { SetClip(1, 1); }

    void SetClip(float width, float height);
    void SetClipWidth(float width) { SetClip(width, 1); }
    void SetClipHeight(float height) { SetClip(1, height); }
    void SetActive(bool active) { SetVisible(active); }
    void Release();
};

class SlicedSpriteWidget : public SpriteWrapper {
public:
    using SpriteWrapper::SpriteWrapper;

    void SetWidth(float width);
    void SetHeight(float height);
};

/// Remembers the size that it found, as the unit of SetSizeFactor and to restore on Release.
class TiledSpriteWidget final : public SlicedSpriteWidget {
public:
    explicit TiledSpriteWidget(const Ref<GameObject>& object);

    void SetSizeFactor(float x, float y);
    void Release();

private:
    Vec2 baseSize;
};
