/*
 * Ties a menu entry's scene objects, labels and callbacks to the two routes by which it is
 * pressed. Highlight, Unhighlight and Press serve the page's navigation, while OnTouchDown, OnTap
 * and OnTouchCancel follow a finger or the mouse from contact to release. Both routes share the
 * looks and the highlighted flag, but a tap counts only if the highlight look is still showing.
 * Init registers the touch target and Dispose takes it back.
 */
#include "ui/framework/menu_item.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "foundation/game_object_util.h"
#include "foundation/menu_item_link.h"
#include "input/touch/picking_target.h"
#include "input/touch/touch_picking.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "ui/framework/menu_names.h"
#include "ui/widgets/sprite_widget.h"

MenuItem::~MenuItem() {
    Dispose();
}

void MenuItem::Init(const Ref<GameObject>& object, Callback press, Callback highlight, Callback cancel) {
    enabled = shown = hoverHighlight = true;
    // The callbacks are dropped too, so Acts() is false for an item without an object.
    if (!object) return;

    root = object;
    pressAction = std::move(press);
    highlightAction = std::move(highlight);
    cancelAction = std::move(cancel);
    looks = root->FindChild(menu_names::kLooks);
    normalLook = GameObjectUtil::FindChild(looks, menu_names::kNormalLook);
    highlightLook = GameObjectUtil::FindChild(looks, menu_names::kHighlightLook);
    lockedLook = GameObjectUtil::FindChild(looks, menu_names::kLockedLook);
    marker = root->FindChild(menu_names::kMarker);
    labels = LabelPair(root);
    captionShift = 0;

    pickingTarget = std::make_shared<TapTarget>(root);
    pickingTarget->onStarted = {this, [this](const GestureEvent&) { OnTouchDown(); }};
    pickingTarget->onCompleted = {this, [this](const GestureEvent&) { OnTap(); }};
    pickingTarget->onCancelled = {this, [this](const GestureEvent&) { OnTouchCancel(); }};
    // Picking is handed a bare pointer while the item owns the target, so Dispose must unregister
    // it before letting it go.
    TouchPicking::Register(pickingTarget.get());

    link = root->GetOrAddComponent<MenuItemLink>();
    link->SetItem(this);
    // On a new or disposed item available is still false, so this counts as a change and brings up
    // the normal look.
    SetAvailable(true);
}

void MenuItem::Dispose() {
    // The target exists only from a successful Init until Dispose, so a second call, such as the
    // destructor's, does nothing.
    if (!pickingTarget) return;
    TouchPicking::Unregister(pickingTarget.get());
    pickingTarget->ClearCallbacks();
    pickingTarget.reset();
    if (link) link->ClearItem();
    link = nullptr;
    root = looks = normalLook = highlightLook = lockedLook = marker = nullptr;
    pressAction = highlightAction = cancelAction = nullptr;
    labels = {};
    available = false;
}

void MenuItem::SetAvailable(bool isAvailable) {
    // Repeating the present state must not reach ShowOnly, which would put out a highlight look
    // that is on.
    if (available == isAvailable) return;
    available = isAvailable;
    ShowOnly(available ? normalLook : lockedLook);
}

void MenuItem::SetVisible(bool visible) {
    GameObjectUtil::SetActive(root, visible);
}

void MenuItem::Highlight() {
    if (!enabled) return;
    // The other looks stay as they are, unlike on a touch, which shows the highlight look alone.
    GameObjectUtil::SetActive(highlightLook, true);
    highlighted = true;
    if (highlightColors) labels.SetColors(highlightColors->caption, highlightColors->shadow);
    highlightAction();
}

void MenuItem::Unhighlight() {
    if (!enabled) return;
    GameObjectUtil::SetActive(highlightLook, false);
    highlighted = false;
    if (normalColors) labels.SetColors(normalColors->caption, normalColors->shadow);
}

void MenuItem::Press() {
    if (!available) return;
    PlayClick();
    // An earlier touch may have left only the highlight look showing.
    GameObjectUtil::SetActive(normalLook, true);
    // Set before the action runs, since the action may ask WasTapped().
    tapped = false;
    pressAction();
}

void MenuItem::SetNormalColors(ItemColors colors) {
    normalColors = colors;
    labels.SetColors(colors.caption, colors.shadow);
    highlightColors = Inks(Ink::Alert, Ink::AlertShadow);
}

void MenuItem::SetStyle(const ItemStyle& style) {
    // The normal colours go first: setting them resets the highlight colours, which would wipe out
    // the style's own.
    SetNormalColors(style.normal);
    if (style.highlighted) SetHighlightColors(*style.highlighted);
}

void MenuItem::ShowMarker() {
    GameObjectUtil::SetActive(marker, true);
}

void MenuItem::HideMarker() {
    GameObjectUtil::SetActive(marker, false);
}

void MenuItem::PlayAnimation(std::string_view clip) {
    SpriteWidget(GameObjectUtil::FindChild(root, menu_names::kIcon)).SetSprite(clip);
}

void MenuItem::SetIconShown(bool shown) {
    const Ref<GameObject> icon = GameObjectUtil::FindChild(root, menu_names::kIcon);
    // The icon's active state records whether the caption has been moved, so a repeated call
    // cannot move it twice.
    if (!icon || icon->ActiveSelf() == shown) return;
    icon->SetActive(shown);
    const Ref<GameObject>& caption = labels.text.GetGameObject();
    // With the caption at x = 1.5 and the shadow at 1.6, hiding the icon shifts both by 1.5, to 0
    // and 0.1, and keeps 1.5 in captionShift. Showing it again shifts by -1.5, which restores both
    // and returns captionShift to 0.
    const float shift = shown ? -captionShift : (caption ? caption->LocalPosition().x : 0);
    captionShift += shift;
    for (const TextLabel* label : {&labels.text, &labels.shadow}) {
        if (const Ref<GameObject>& object = label->GetGameObject()) {
            const Vec3 at = object->LocalPosition();
            object->SetLocalPosition({at.x - shift, at.y, at.z});
        }
    }
}

void MenuItem::SetIconOut(bool out) {
    const Ref<GameObject> icon = GameObjectUtil::FindChild(root, menu_names::kIcon);
    // Only the sprite is switched off. The icon object stays active, so SetIconShown still sees it
    // as shown and the caption does not move.
    if (const Ref<Sprite> picture = icon ? icon->GetComponent<Sprite>() : nullptr) picture->SetEnabled(!out);
}

std::string MenuItem::GetName() const {
    return root ? root->Name() : std::string();
}

void MenuItem::OnTouchDown() {
    if (!available) return;
    // Must come before the item lights up: the page's handler may unhighlight all its items, this
    // one included.
    beforeTouch();
    ShowOnly(highlightLook);
    highlighted = true;
    highlightAction();
}

void MenuItem::OnTap() {
    if (!available) return;
    // Read before ShowOnly, which switches the highlight look off.
    const bool armed = highlightLook && highlightLook->ActiveSelf();
    // Also when something took the highlight away under the finger: the item must not be left without a look.
    ShowOnly(normalLook);
    if (!armed) return;
    tapped = true;
    pressAction();
}

void MenuItem::OnTouchCancel() {
    if (!available) return;
    ShowOnly(normalLook);
    cancelAction();
}

void MenuItem::PlayClick() {
    AudioManager::Instance().Play(sounds::kMenuSelectSound, SoundCategory::Effects);
}

void MenuItem::ShowOnly(const Ref<GameObject>& look) {
    GameObjectUtil::DeactivateChildren(looks);
    GameObjectUtil::SetActive(look, true);
}
