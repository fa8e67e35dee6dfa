#include "input/touch/pinned_on_touch.h"

#include "foundation/enabled_now.h"
#include "foundation/game_object_util.h"
#include "foundation/scene_names.h"
#include "input/touch/touch_hud.h"
#include "platform/assets/settings.h"

namespace {

/// Behind the rest of the HUD.
constexpr float kDepth = 78;
/// Any layer that the main camera draws, but not 0, which would inherit the HUD's.
constexpr int kLevelLayer = 1;

}  // namespace

void PinnedOnTouch::Declare(Settings& settings) {
    settings.Add("place", place);
    settings.Add("plate", plate);
    settings.Add("stays", stays);
}

void PinnedOnTouch::Start() {
    if (!TouchHud::GetInstance()) return;
    const Vec3 inLevel = stays ? stays->Position() : Vec3();
    Object().SetLayer(layers::kUi);
    Object().SetPosition({place, kDepth});
    GameObjectUtil::SetActive(plate, true);
    pinned = true;
    if (stays) {
        stays->SetLayer(kLevelLayer);
        stays->SetPosition(inLevel);
    }
}

void PinnedOnTouch::OnEnable() {
    EnabledNow<PinnedOnTouch>::Add(*this);
}

void PinnedOnTouch::OnDisable() {
    EnabledNow<PinnedOnTouch>::Remove(*this);
}

std::vector<Rect> PinnedOnTouch::CardsOnScreen() {
    // What it points at in the level stays there.
    return EnabledNow<PinnedOnTouch>::DrawnOnScreen(true, [](const PinnedOnTouch& notice) { return notice.pinned; });
}
