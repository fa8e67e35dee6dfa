/*
 * Reads a size from the local bounds of an object's Sprite, and tests names for a marker.
 */
#include "ui/widgets/sprite_bounds.h"

#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

namespace {

Vec2 SizeOf(const Ref<GameObject>& object) {
    if (object) return object->GetComponent<Sprite>()->LocalBounds().Size();
    Log::Error("There is no object to measure");
    return {};
}

}  // namespace

int SpriteBounds::GetWidth(const Ref<GameObject>& object) {
    // The cast drops the fraction: 12.9 gives 12.
    return static_cast<int>(SizeOf(object).x);
}

int SpriteBounds::GetHeight(const Ref<GameObject>& object) {
    return static_cast<int>(SizeOf(object).y);
}

bool SpriteBounds::HasNoMarker(std::string_view text) {
    // The slash matters: "a/_b" gives false, but "a_b" gives true.
    return text.find("/_") == std::string_view::npos;
}
