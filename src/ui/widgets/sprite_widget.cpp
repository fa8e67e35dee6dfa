/*
 * Shows, hides and plays clips through an animator that is looked up once, when the widget is
 * made.
 */
#include "ui/widgets/sprite_widget.h"

#include "platform/render/sprite_animator.h"
#include "platform/scene/game_object.h"

SpriteWidget::SpriteWidget(const Ref<GameObject>& object)
    : animator(object ? object->GetComponent<SpriteAnimator>() : nullptr) {}

void SpriteWidget::SetVisible(bool visible) {
    if (animator) animator->Object().SetActive(visible);
}

void SpriteWidget::SetSprite(std::string_view clipName) {
    // Play is reached only with a name that the lookup has found.
    if (animator && animator->GetClipByName(clipName)) animator->Play(clipName);
}
