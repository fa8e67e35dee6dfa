#pragma once

#include <array>
#include <memory>

#include "foundation/countdown_trigger.h"
#include "platform/scene/component.h"

class FadeGroup;

/// The siren's glow at the sides of the touch HUD: two panels that pulse in turn while responders are about. It also
/// keeps the edge marker on the first of them. The static operations do nothing on the desktop.
class TouchHudPanels final : public Component {
public:
    static void Init();
    static void ShowObjectPanel();
    static void HideObjectPanel();

private:
    struct Panel {
        Ref<GameObject> object;
        /// Replaced by each fade, so that a second arrival does not start a second cycle.
        std::shared_ptr<FadeGroup> fade;
    };

    /// Late, so that the camera has moved.
    void LateUpdate() override;

    void Stop();
    void Pulse(Panel& panel, int delay);
    void Schedule(int delay, Callback action);
    void FadeIn(Panel& panel, Callback then);
    void FadeOut(Panel& panel, Callback then);
    void FadeOutThenPulse(Panel& panel);

    std::array<Panel, 2> panels;
    TriggerList triggers;
    bool active = false;
};
