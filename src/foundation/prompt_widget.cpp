/*
 * Looks up an icon and a label under a root object and passes clip names and text on to them. Init
 * has to run first; until it succeeds, calls to the other methods are dropped.
 */
#include "foundation/prompt_widget.h"

#include "foundation/game_object_util.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"

void PromptWidget::Init(const Ref<GameObject>& root) {
    iconAnimator = GameObjectUtil::FindChildComponent<SpriteAnimator>(root, kIconChild);
    const Ref<GameObject> labelObject = GameObjectUtil::FindChild(root, kLabelChild);
    // It takes both children: an icon found without a label is not played either.
    initialized = iconAnimator && labelObject;
    if (!initialized) return;
    iconAnimator->GetSprite()->SetScale({1, 1});
    label = TextLabel(labelObject);
}

void PromptWidget::SetText(std::string_view text) {
    if (initialized) label.SetText(text);
}

void PromptWidget::PlayIcon(std::string_view clip) {
    if (initialized && iconAnimator->GetClipByName(clip)) iconAnimator->Play(clip);
}
