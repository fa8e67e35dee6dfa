/*
 * Changes how scene objects look, joins child sprites into one batch and stops tweens. FindSprite
 * decides which sprite stands for an object, and the recursive changes of colour and sorting order
 * ask it again at each step down. Nothing is kept between calls.
 */
#include "foundation/widget_util.h"

#include "foundation/game_object_util.h"
#include "foundation/tools/sprite_batch.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "platform/tween/tween.h"

Ref<Sprite> WidgetUtil::FindSprite(const Ref<GameObject>& object) {
    if (!object) return nullptr;
    // The object's own sprite wins; the animator is asked only when there is none.
    if (Ref<Sprite> sprite = object->GetComponent<Sprite>()) return sprite;
    const Ref<SpriteAnimator> animator = object->GetComponent<SpriteAnimator>();
    return animator ? animator->GetSprite() : nullptr;
}

void WidgetUtil::SetSpriteOrFallback(const Ref<Sprite>& sprite, std::string_view name, std::string_view fallback) {
    if (!sprite) return;
    // The order is the preference: the fallback is looked at only when the sprite lacks the first
    // name.
    for (const std::string_view frame : {name, fallback}) {
        if (sprite->HasFrame(frame)) return sprite->SetFrame(frame);
    }
}

void WidgetUtil::SetSpriteAlpha(const Ref<Sprite>& sprite, float alpha) {
    if (sprite) sprite->SetAlpha(alpha);
}

void WidgetUtil::SetTextAlpha(const Ref<Text>& text, float alpha) {
    if (text) text->SetAlpha(alpha);
}

void WidgetUtil::SetChildSpritesColor(const Ref<GameObject>& object, Color color, Reach reach) {
    const Ref<Sprite> sprite = FindSprite(object);
    if (!sprite) return;
    sprite->SetColor(color);
    // Descendants is handed down unchanged, so the walk covers children of children as well.
    if (reach == Reach::Self) return;
    for (int i = 0; i < object->ChildCount(); ++i) SetChildSpritesColor(object->Child(i), color, reach);
}

void WidgetUtil::SetChildSpritesSortingOrder(const Ref<GameObject>& object, int order) {
    const Ref<Sprite> sprite = FindSprite(object);
    if (!sprite) return;
    sprite->SetSortingOrder(order);
    for (int i = 0; i < object->ChildCount(); ++i) SetChildSpritesSortingOrder(object->Child(i), order);
}

void WidgetUtil::ShowClipFirstFrame(const Ref<GameObject>& object, std::string_view clip) {
    const Ref<SpriteAnimator> animator = object ? object->GetComponent<SpriteAnimator>() : nullptr;
    if (!animator) return;
    animator->Play(clip);
    // Play has to come first, as it chooses the clip whose start is then held.
    animator->StopAndResetFrame();
}

void WidgetUtil::RestartClip(const Ref<SpriteAnimator>& animator, std::string_view clip) {
    if (animator) animator->PlayFromFrame(clip, 0);
}

void WidgetUtil::BatchChildSprites(const Ref<GameObject>& object, bool flattenDepth) {
    if (!object) return;
    std::vector<SpriteBatch::Entry> entries;
    for (const Ref<Sprite>& sprite : object->GetComponentsInChildren<Sprite>()) {
        // The batch sits on the object itself, so positions are turned into that object's space.
        // An entry carries a frame and a position and nothing else of the sprite; sprites without
        // a frame are left out.
        const Vec3 position = object->InverseTransformPoint(sprite->Object().Position());
        if (sprite->Frame()) entries.push_back({sprite->Frame(), position});
    }
    object->GetOrAddComponent<SpriteBatch>()->Build(std::move(entries), flattenDepth);
    // Comes last, because the loop above still reads the children's sprites.
    GameObjectUtil::DestroyChildren(object);
}

void TweenUtil::KillTweens(const Ref<GameObject>& object) {
    if (!object) return;
    Tween::Kill(*object);
    // This asks for the object's own Sprite and not for FindSprite, so the tweens of a sprite
    // known only to an animator go on.
    if (const Ref<Sprite> sprite = object->GetComponent<Sprite>()) Tween::Kill(*sprite);
}

void TweenUtil::KillTree(const Ref<GameObject>& object) {
    KillTweens(object);
    // Unlike the walks for colour and sorting order, this one also goes on below objects that have
    // no sprite.
    for (const Ref<GameObject>& child : GameObjectUtil::GetChildren(object)) KillTree(child);
}
