#pragma once

#include <string_view>

#include "foundation/action_queue.h"
#include "platform/scene/component.h"

/// Types out the level's hint on the touch HUD. Its prefab is hud/hint_popup.
class HintPopup final : public Component {
public:
    void Init();
    void Show(std::string_view text);
    /// Holds the popup for a moment and fades it; a Show meanwhile does not stop that. Ends the pulsing for good.
    void Hide();
    void Pulse();
    void PulseFromHalf();
    /// Destroys the popup's object.
    void Destroy();

private:
    void SetText(std::string_view text);

    Ref<GameObject> label;
    ActionQueue queue;
    bool pulseEnabled = false;
};
