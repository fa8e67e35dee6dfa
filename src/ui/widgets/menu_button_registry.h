#pragma once

#include <memory>
#include <vector>

#include "ui/widgets/menu_button.h"

/// Owns the live MenuButtons, and the stack of back actions that shown dialogs leave for Escape. Both are served by
/// a tick that a screen has to ask for; the game's own menus go by pages and items instead.
class MenuButtonRegistry {
public:
    /// Replaces any button of that root. Empty when there is no root.
    static Ref<MenuButton> Create(const Ref<GameObject>& root, ObjectCallback callback, std::any argument = {});
    static void RemoveFor(const Ref<GameObject>& root);
    static void Unregister(const Ref<MenuButton>& button);
    static void SetEnabledFor(const Ref<GameObject>& root, bool enabled);
    static void SetVisibleFor(const Ref<GameObject>& root, bool visible);

    static void RegisterTick();
    static void Tick();
    static Ref<GameObject> PickObjectUnderPointer();

    /// For Escape while the stack is empty.
    static void SetBackAction(Callback action);
    /// Escape leaves the action on the stack: one that closes something has to remove itself.
    static void PushBackAction(Callback action);
    /// Removes every equal entry.
    static void RemoveBackAction(const Callback& action);

private:
    /// Empty when that root has none.
    static Ref<MenuButton> ButtonOf(const Ref<GameObject>& root);
    void GoBack();
    void ServeTouch();

    std::vector<std::shared_ptr<MenuButton>> buttons;
    Callback singleBackAction;
    std::vector<Callback> backStack;
};
