#include "input/touch/touch_hud.h"

void TouchHud::CreateHud() {}  // TODO

Ref<TouchHud> TouchHud::GetInstance() {
    return nullptr;
}  // TODO

Ref<UsableObject> TouchHud::GetUseTarget() {
    return nullptr;
}  // TODO

void TouchHud::SetUseTarget(const Ref<UsableObject>& /*object*/) {}  // TODO

void TouchHud::RefreshActionsButton() {}  // TODO

void TouchHud::HideActionsButton() {}  // TODO

void TouchHud::MarkLevelEnded() {}  // TODO
