#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/component.h"

class ActionQueue;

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
    void OnDestroy() override;

    Ref<GameObject> label;
    std::shared_ptr<ActionQueue> queue;
    bool pulseEnabled = false;
};
