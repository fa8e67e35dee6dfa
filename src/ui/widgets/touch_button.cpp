/*
 * Flips a marker on a tap and reports the change. Init finds the marker and registers a tap target
 * whose completed gesture runs Toggle; SetOn then shows the state before it calls the handlers.
 * The initialised flag guards the setters, and is false without a marker and again after Dispose.
 */
#include "ui/widgets/touch_button.h"

#include "foundation/game_object_util.h"
#include "foundation/scene_names.h"
#include "input/touch/picking_target.h"
#include "input/touch/touch_picking.h"
#include "ui/framework/menu_names.h"
#include "ui/widgets/text_label.h"

TouchButton::TouchButton(const Ref<GameObject>& root, std::string text, int value)
    : root(root), labelText(std::move(text)), value(value), radio(true) {
    Init();
}

TouchButton::TouchButton(const Ref<GameObject>& root, std::string text, bool on)
    : root(root), labelText(std::move(text)), on(on) {
    Init();
}

// Defined here, since deleting the target needs the complete PickingTarget, which the header only
// declares.
TouchButton::~TouchButton() = default;

void TouchButton::Init() {
    marker = GameObjectUtil::FindChild(root, menu_names::kMarker);
    if (!marker) return;
    ShowState();
    TextLabel(root->FindChild(names::kText)).SetText(labelText);
    pickingTarget = std::make_unique<TapTarget>(root);
    pickingTarget->onCompleted = {this, [this](const GestureEvent&) { Toggle(); }};
    TouchPicking::Register(*pickingTarget);
    initialised = true;
}

void TouchButton::SetOn(bool state) {
    // Setting the state it already has runs no handler, so a handler may safely repeat it.
    if (!initialised || std::exchange(on, state) == state) return;
    ShowState();
    toggledHandlers(state);
    if (radio) valueHandlers(value);
}

void TouchButton::SetGroupValue(int selected) {
    if (!initialised || !radio) return;
    // With a value of 2, a selected 2 turns it on and a selected 3 turns it off.
    on = selected == value;
    ShowState();
}

void TouchButton::SetVisible(bool visible) {
    if (initialised) GameObjectUtil::SetActive(root, visible);
}

void TouchButton::ShowState() {
    GameObjectUtil::SetActive(marker, on);
}

void TouchButton::Dispose() {
    if (!std::exchange(initialised, false)) return;
    // The target itself stays, since this may be running inside its callback.
    TouchPicking::Unregister(*pickingTarget);
    // Cuts the way from the surviving target back to this button.
    pickingTarget->ClearCallbacks();
    root = marker = nullptr;
    toggledHandlers.Clear();
}
