#pragma once

#include "platform/core/ref.h"

class GameObject;

/// Shows and hides one object that is already in the scene, and tells a subclass when it does.
class ShowHidePanel {
public:
    virtual ~ShowHidePanel() = default;

    /// Hides the object. Without one the panel stays uninitialised and does nothing.
    void Init(const Ref<GameObject>& panelObject);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShown() const { return shown && initialised; }
    void Refresh() { OnRefresh(); }
    void Release();

protected:
    virtual void OnInit() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnRefresh() {}
    virtual void OnRelease() {}

private:
    void SetShown(bool show);

    Ref<GameObject> object;
    bool initialised = false;
    bool shown = false;
};
