/*
 * Switches one object on and off, calling OnShown and OnHidden only when the state really changes.
 */
#include "ui/framework/show_hide_panel.h"

#include "foundation/game_object_util.h"
#include "platform/scene/game_object.h"

void ShowHidePanel::Init(const Ref<GameObject>& panelObject) {
    object = panelObject;
    if (!object) return;
    object->SetActive(false);
    initialised = true;
    OnInit();
}

void ShowHidePanel::SetShown(bool show) {
    // Init leaves the object inactive and the flag false, so a Hide straight after it calls no
    // hook.
    if (!initialised || shown == show) return;
    shown = show;
    GameObjectUtil::SetActive(object, show);
    if (show) {
        OnShown();
    } else {
        OnHidden();
    }
}

void ShowHidePanel::Release() {
    OnRelease();
    if (initialised) object = nullptr;
}
