/*
 * Wraps a spawned level item and the animated picture that is its child. Show and Hide change the
 * picture and the item's exclusion together, while Place only moves the item and starts a clip, so
 * a marker can be given a position and stay hidden.
 */
#include "input/touch/tap_marker.h"

#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "foundation/game_object_util.h"
#include "platform/assets/content_name.h"
#include "platform/render/sprite_animator.h"

namespace {

constexpr const char* kItemName = "TapMarker";
constexpr std::string_view kPicture = "Picture";
const ClipName kPlaceClip{"tap_place"};
const ClipName kArriveClip{"tap_arrive"};

}  // namespace

TapMarker TapMarker::Create() {
    ItemSpec spec;
    spec.name = spec.prefabName = kItemName;
    TapMarker marker;
    marker.item = ItemRegistry::SpawnItem(spec);
    // Keeps the crowd from taking it for a place to stand.
    marker.item->isBlocked = true;
    marker.animator = GameObjectUtil::FindChildComponent<SpriteAnimator>(marker.item->Object(), kPicture);
    marker.Hide();
    return marker;
}

void TapMarker::Show() {
    animator->Object().SetActive(true);
    item->SetExcluded(false);
}

void TapMarker::Hide() {
    // The level may have disposed of the item, and HandleTap hides the marker before it does
    // anything else with it.
    if (!Exists()) return;
    animator->Object().SetActive(false);
    item->SetExcluded(true);
}

void TapMarker::Place(Vec2 point) {
    item->Object().SetPosition({point, 0});
    animator->Play(kPlaceClip);
}

void TapMarker::PlayArrive() {
    if (animator) animator->PlayFromFrame(kArriveClip, 0);
}
