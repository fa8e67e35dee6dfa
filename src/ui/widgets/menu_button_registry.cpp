/*
 * Keeps the live buttons in one shared registry and feeds them input. Tick turns Escape into a
 * back action, and the first touch into Press, Click or Release calls on the buttons, matched by
 * the object under the pointer. The scheduler runs Tick only once RegisterTick has been called.
 * Buttons are looked up by their root object, and Create keeps them to one for each root.
 */
#include "ui/widgets/menu_button_registry.h"

#include "foundation/scheduler.h"
#include "input/touch/touch_picking.h"
#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"

namespace {

MenuButtonRegistry& Registry() {
    return Service<MenuButtonRegistry>();
}

}  // namespace

Ref<MenuButton> MenuButtonRegistry::Create(const Ref<GameObject>& root, ObjectCallback callback, std::any argument) {
    if (!root) return nullptr;
    auto button = std::make_shared<MenuButton>(root, std::move(callback), std::move(argument));
    // Runs before the new button is added. The other way round, a root that had no button yet
    // would lose the new one at once.
    RemoveFor(root);
    return Registry().buttons.emplace_back(std::move(button)).get();
}

Ref<MenuButton> MenuButtonRegistry::ButtonOf(const Ref<GameObject>& root) {
    for (const auto& button : Registry().buttons) {
        if (button->IsObject(root)) return button.get();
    }
    return nullptr;
}

void MenuButtonRegistry::RemoveFor(const Ref<GameObject>& root) {
    Unregister(ButtonOf(root));
}

void MenuButtonRegistry::Unregister(const Ref<MenuButton>& button) {
    if (!button) return;
    button->Dispose();
    // The temporary shared pointer gives erase a value to compare with, and keeps the button alive
    // until the erase is over.
    std::erase(Registry().buttons, button->shared_from_this());
}

void MenuButtonRegistry::SetEnabledFor(const Ref<GameObject>& root, bool enabled) {
    if (const Ref<MenuButton> button = ButtonOf(root)) button->SetEnabled(enabled);
}

void MenuButtonRegistry::SetVisibleFor(const Ref<GameObject>& root, bool visible) {
    if (const Ref<MenuButton> button = ButtonOf(root)) button->SetVisible(visible);
}

void MenuButtonRegistry::RegisterTick() {
    Scheduler::AddMenuTick(&Tick);
}

void MenuButtonRegistry::Tick() {
    if (Input::GetKeyDown(Key::Escape)) Registry().GoBack();
    if (Input::TouchCount() > 0) Registry().ServeTouch();
}

void MenuButtonRegistry::GoBack() {
    // The latest pushed action wins. It is copied, since it may remove itself from the stack while
    // it runs.
    const Callback back = backStack.empty() ? singleBackAction : backStack.back();
    back();
}

void MenuButtonRegistry::ServeTouch() {
    const TouchPhase phase = Input::GetTouch(0).phase;
    // Only the start and the end of the first touch count; a finger that moves or rests changes
    // nothing.
    if (phase != TouchPhase::Began && phase != TouchPhase::Ended) return;

    // Collected first, since a click may add and remove buttons.
    const Ref<GameObject> picked = PickObjectUnderPointer();
    std::vector<Callback> actions;
    for (const auto& button : buttons) {
        const bool hit = button->IsTarget(picked);
        if (phase == TouchPhase::Ended) {
            // The end of a touch reaches all the buttons, not just the one hit. After a press on
            // one button and a lift elsewhere, the first gets Release and goes back to normal
            // without running its callback.
            actions.emplace_back(button.get(), hit ? &MenuButton::Click : &MenuButton::Release);
        } else if (hit) {
            actions.emplace_back(button.get(), &MenuButton::Press);
        }
    }
    for (const Callback& action : actions) action();
}

Ref<GameObject> MenuButtonRegistry::PickObjectUnderPointer() {
    return TouchPicking::Pick(Input::MousePosition());
}

void MenuButtonRegistry::SetBackAction(Callback action) {
    Registry().singleBackAction = std::move(action);
}

void MenuButtonRegistry::PushBackAction(Callback action) {
    Registry().backStack.push_back(std::move(action));
}

void MenuButtonRegistry::RemoveBackAction(const Callback& action) {
    std::erase(Registry().backStack, action);
}
