/*
 * Moves its object within its parent and rewraps its text, if it has one, once at start and only
 * when the touch HUD exists by then.
 */
#include "input/touch/placed_on_touch.h"

#include "input/touch/touch_hud.h"
#include "platform/assets/settings.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"

void PlacedOnTouch::Declare(Settings& settings) {
    settings.Add("at", at);
    settings.Add("width", width);
}

void PlacedOnTouch::Start() {
    if (!TouchHud::GetInstance()) return;
    Object().SetLocalPosition({at, Object().LocalPosition().z});
    const Ref<Text> text = Object().GetComponent<Text>();
    if (text && width > 0) text->SetWrapWidth(width);
}
