#include "input/touch/pinned_on_touch.h"

#include "foundation/game_object_util.h"
#include "foundation/scene_names.h"
#include "input/touch/touch_hud.h"
#include "platform/assets/settings.h"
#include "platform/core/service.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"

namespace {

/// Behind the rest of the HUD.
constexpr float kDepth = 78;
/// Any layer that the main camera draws, but not 0, which would inherit the HUD's.
constexpr int kLevelLayer = 1;

/// The notices that may be pinned, while they are enabled.
struct PinnedNotices {
    std::vector<Ref<PinnedOnTouch>> enabled;
};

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
    Service<PinnedNotices>().enabled.emplace_back(this);
}

void PinnedOnTouch::OnDisable() {
    std::erase_if(Service<PinnedNotices>().enabled,
                  [this](const Ref<PinnedOnTouch>& notice) { return !notice || notice.Get() == this; });
}

std::vector<Rect> PinnedOnTouch::CardsOnScreen() {
    std::vector<Rect> cards;
    const Ref<Camera> level = Camera::Main();
    for (const Ref<PinnedOnTouch>& notice : Service<PinnedNotices>().enabled) {
        if (!notice || !notice->pinned || !notice->Object().ActiveInHierarchy()) continue;
        // What it points at in the level stays there.
        for (const Ref<Drawable>& drawn : notice->Object().GetComponentsInChildren<Drawable>()) {
            if (drawn->Enabled() && Camera::Of(drawn->Object()) != level) cards.push_back(Camera::OnScreen(*drawn));
        }
    }
    return cards;
}
