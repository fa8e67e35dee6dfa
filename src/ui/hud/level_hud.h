#pragma once

#include "platform/core/ref.h"

class GameObject;

/// The combo panel: the running count, and beside it the count of the combo before.
class LevelHud : public Tracked {
public:
    void Init(const Ref<GameObject>& hudRoot);
    void ShowCombo(int count);
    void HidePanels();
    /// Destroys the panel.
    void HideCombo();
    void ResetLastShown() { lastShown = 0; }

private:
    void ShowPrevious();
    void CheckHide();

    Ref<GameObject> comboRoot;
    Ref<GameObject> previousPanel;
    int shownAtFrame = 0;
    int lastShown = 0;
};
