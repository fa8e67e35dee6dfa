/*
 * Changes a Sprite through thin wrappers that look it up once and test for it in their calls.
 * Release is not virtual, so the clipped and tiled wrappers restore their sprite only when
 * released through their own type.
 */
#include "ui/widgets/sprite_wrappers.h"

#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

SpriteWrapper::SpriteWrapper(const Ref<GameObject>& object)
    : sprite(object ? object->GetComponent<Sprite>() : nullptr) {}

Ref<GameObject> SpriteWrapper::GetGameObject() const {
    return sprite ? &sprite->Object() : nullptr;
}

void SpriteWrapper::SetColor(Color color) {
    if (sprite) sprite->SetColor(color);
}

void SpriteWrapper::SetVisible(bool visible) {
    if (sprite) sprite->Object().SetActive(visible);
}

void BaseSpriteWidget::SetScaleXY(float x, float y) {
    if (sprite) sprite->SetScale({x, y});
}

void BaseSpriteWidget::SetAlpha(float alpha) {
    if (sprite) sprite->SetAlpha(alpha);
}

Vec2 BaseSpriteWidget::GetPixelSize() const {
    return sprite ? sprite->PixelSize() : Vec2();
}

void ClippedSpriteWidget::SetClip(float width, float height) {
    // The sizes are shares of the sprite: 0.25 and 1 show its left quarter at full height.
    if (sprite) sprite->SetClipRect({0, 0, width, height});
}

void ClippedSpriteWidget::Release() {
    // Has to come first, since SetClip does nothing once the sprite is let go.
    SetClip(1, 1);
    SpriteWrapper::Release();
}

void SlicedSpriteWidget::SetWidth(float width) {
    if (sprite) sprite->SetSize({width, sprite->Size().y});
}

void SlicedSpriteWidget::SetHeight(float height) {
    if (sprite) sprite->SetSize({sprite->Size().x, height});
}

TiledSpriteWidget::TiledSpriteWidget(const Ref<GameObject>& object)
    : SlicedSpriteWidget(object), baseSize(sprite ? sprite->Size() : Vec2()) {}

void TiledSpriteWidget::SetSizeFactor(float x, float y) {
    // Scales the remembered size, not the current one, so calls do not add up: from 20 by 10,
    // factors 2 and 1 give 40 by 10 however often they are set.
    if (sprite) sprite->SetSize(baseSize * Vec2(x, y));
}

void TiledSpriteWidget::Release() {
    SetSizeFactor(1, 1);
    SpriteWrapper::Release();
}
