/*
 * Sets the opacity of its object's sprite once, at the start, so a later change of the flag has no
 * effect on it.
 */
#include "objects/kinds/flag_alpha_sprite.h"

#include "platform/assets/settings.h"
#include "platform/render/sprite.h"
#include "platform/services/key_value_store.h"

void FlagAlphaSprite::Declare(Settings& settings) {
    settings.Add("alpha", alpha);
}

void FlagAlphaSprite::Start() {
    const Ref<Sprite> sprite = Object().GetComponent<Sprite>();
    if (!sprite) return;
    const bool opaque = KeyValueStore::GetInstance().GetInt(kOpaqueKey) != 0;
    // The cast keeps the fraction: 128 gives about 0.5, where whole numbers would give 0.
    sprite->SetColor(sprite->GetColor().WithAlpha(opaque ? 1 : static_cast<float>(alpha) / kOpaque));
}
