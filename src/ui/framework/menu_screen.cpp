/*
 * Instantiates one prefab and guards it with two flags: built is set by Build and cleared by
 * Destroy, and visible is flipped by the show and hide methods, which return early when there is
 * nothing to change. Build takes the path from Configure, makes the root inactive and ends in
 * OnBuilt. Destroy undoes this in reverse, hiding first. Subclasses reach the prefab's objects
 * through Part.
 */
#include "ui/framework/menu_screen.h"

#include <fmt/core.h>

#include <stdexcept>

#include "foundation/game_object_util.h"
#include "input/touch/mobile_settings.h"
#include "platform/scene/game_object.h"

namespace {

std::string_view FolderOf(PrefabKind kind) {
    switch (kind) {
        case PrefabKind::Overlay: return "overlays/";
        case PrefabKind::Screen: return "screens/";
        case PrefabKind::Page: return "pages/";
        case PrefabKind::Dialog: return "dialogs/";
    }
    return {};
}

}  // namespace

void MenuScreen::Setup(PrefabKind kind, std::string_view name) {
    path = fmt::format("{}{}", FolderOf(kind), name);
}

void MenuScreen::Build(int depth) {
    // Runs even on a repeated Build, which may set the path again but makes no second instance.
    Configure();
    if (built) return;
    if (!path.empty()) root = GameObjectUtil::Instantiate(GameObjectUtil::LoadPrefab(path));
    if (root) {
        built = true;
        if (depth != 0) SetDepth(depth);
        root->SetActive(false);
    }
    OnBuilt();
}

void MenuScreen::Destroy() {
    if (!built) return;
    // Must come while built still holds, or it would return at once: a visible screen would miss
    // its OnHidden, and the touch controls would stay off.
    HideAnimated();
    OnDestroyed();
    GameObjectUtil::Destroy(root);
    root = nullptr;
    built = false;
}

void MenuScreen::ShowAnimated() {
    if (!built || visible) return;
    visible = true;
    SetRootActive(true);
    OnShown();
    MobileSettings::SetTouchControlsActive(false);
}

void MenuScreen::HideAnimated() {
    if (!built || !visible) return;
    OnHidden();
    visible = false;
    SetRootActive(false);
    MobileSettings::SetTouchControlsActive(true);
}

void MenuScreen::ShowNow() {
    if (!built || visible) return;
    visible = true;
    SetRootActive(true);
    OnShownNow();
}

void MenuScreen::HideNow() {
    if (!built || !visible) return;
    visible = false;
    SetRootActive(false);
    // Unlike OnHidden, this hook finds the root already inactive.
    OnHiddenNow();
}

void MenuScreen::SetDepth(int depth) {
    // Keeps x and y, and replaces only z.
    if (root) root->SetLocalPosition({Vec2(root->LocalPosition()), static_cast<float>(depth)});
}

void MenuScreen::SetRootActive(bool active) {
    GameObjectUtil::SetActive(root, active);
}

void MenuScreen::SetParent(const Ref<GameObject>& parent) {
    if (!root || !parent) return;
    root->SetParent(parent, GameObject::Keep::Local);
    root->SetLocalPosition({});
}

Ref<GameObject> MenuScreen::Part(std::string_view partPath) const {
    // Without a root, every path counts as missing and throws.
    const Ref<GameObject> part = root ? root->FindPath(partPath) : nullptr;
    if (!part) throw std::runtime_error(fmt::format("the prefab {} has no {}", path, partPath));
    return part;
}
