#pragma once

#include "menus/popups/popup_list.h"

/// The two touch schemes, and the pad's while one is in use, with its name in the pair Device.
class ControlSchemePopup final : public PopupList {
public:
    explicit ControlSchemePopup(const Ref<GameObject>& root);

    void Load() override;
    void ShowCurrent() override { ShowText(GetSelectedOption()); }
    /// Adds and chooses the pad's scheme, or takes it away again.
    void DetectPad();

private:
    void Apply() override;
    void RefreshDeviceName();

    LabelPair deviceName;
};
