/*
 * Turns presses, releases and clicks into a button's frame and its callback. Press arms the
 * button, Click runs the callback only while it is armed and then calls Release, which disarms it.
 * LabelledMenuButton gets its MenuButton from MenuButtonRegistry and passes the clicks on to a
 * callback of its own.
 */
#include "ui/widgets/menu_button.h"

#include "foundation/game_object_util.h"
#include "foundation/scene_names.h"
#include "platform/core/named_enum.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_animator.h"
#include "ui/widgets/menu_button_registry.h"

namespace {

constexpr std::string_view kFace = "Face";

}  // namespace

MenuButton::MenuButton(const Ref<GameObject>& root, ObjectCallback callback, std::any argument)
    : object(root),
      callback(std::move(callback)),
      argument(std::move(argument)),
      label(GameObjectUtil::FindChild(root, names::kText)) {
    FindParts();
    SetVisible(true);
}

void MenuButton::FindParts() {
    // The object's own animator wins over one on Face. The target is also what a picked object is
    // compared with, and where SetColliderEnabled looks for the collider.
    target = object && object->GetComponent<SpriteAnimator>() ? object : GameObjectUtil::FindChild(object, kFace);
    animator = target ? target->GetComponent<SpriteAnimator>() : nullptr;
}

void MenuButton::ClearParts() {
    target = nullptr;
    animator = nullptr;
}

void MenuButton::SetState(MenuButtonState wanted) {
    // The frame is set only on a change, so asking for the current state again leaves the animator
    // alone.
    if (std::exchange(state, wanted) != wanted && animator) animator->SetFrame(ToInt(wanted));
}

void MenuButton::Press() {
    if (!Answers()) return;
    pressed = true;
    SetState(MenuButtonState::Pressed);
}

void MenuButton::Release() {
    // Answers is tested first, so a button that is disabled while pressed keeps its pressed flag.
    if (Answers() && std::exchange(pressed, false)) SetState(MenuButtonState::Normal);
}

void MenuButton::Click() {
    if (!pressed || !Answers()) return;
    // A copy, since the callback may dispose of this button.
    callback(std::any(argument));
    Release();
}

void MenuButton::SetEnabled(bool on) {
    if (!visible) return;
    enabled = on;
    SetState(on ? MenuButtonState::Normal : MenuButtonState::Disabled);
}

void MenuButton::SetVisible(bool shown) {
    if (!shown) SetState(MenuButtonState::Normal);
    GameObjectUtil::SetActive(object, shown);
    visible = shown;
}

void MenuButton::SetCallback(ObjectCallback action, std::any actionArgument) {
    callback = std::move(action);
    argument = std::move(actionArgument);
    // A new callback looks the parts up again, which also brings them back after ClearParts. An
    // empty one leaves them as they are.
    if (callback) FindParts();
}

void MenuButton::SetColliderEnabled(bool on) {
    if (const Ref<Collider> collider = target ? target->GetComponent<Collider>() : nullptr) collider->SetEnabled(on);
}

void MenuButton::Dispose() {
    // Comes before ClearParts, since putting the normal frame back still needs the animator.
    SetEnabled(true);
    ClearParts();
    label.Release();
    callback = nullptr;
    argument.reset();
    object = nullptr;
}

LabelledMenuButton::LabelledMenuButton(const Ref<GameObject>& root, std::any argument, ObjectCallback callback,
                                       std::string_view caption)
    : object(root), argument(std::move(argument)), userCallback(std::move(callback)) {
    // The parameter has been moved from by now, so the member is read instead.
    button = MenuButtonRegistry::Create(root, {this, &LabelledMenuButton::OnClick}, this->argument);
    // Has to follow Create, since the MenuButton's constructor shows the object.
    GameObjectUtil::SetActive(root, this->argument.has_value());
    if (button && this->argument.has_value()) button->SetLabel(caption);
}

void LabelledMenuButton::SetEnabled(bool on) {
    if (button) button->SetEnabled(on);
}

void LabelledMenuButton::SetVisible(bool shown) {
    if (button) button->SetVisible(shown);
}

void LabelledMenuButton::Dispose() {
    // The object is cleared as it is handed over, so a second call passes null, which matches no
    // button.
    MenuButtonRegistry::RemoveFor(std::exchange(object, nullptr));
    argument.reset();
    userCallback = nullptr;
    button = nullptr;
}
