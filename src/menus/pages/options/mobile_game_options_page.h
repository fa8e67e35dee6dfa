#pragma once

#include "menus/pages/options/options_sub_page.h"

/// Whether the touch HUD has a record button and, if so, whether recordings take the microphone.
/// Like the touch hub, it has a row to go back by and no back item for the cancel input.
class MobileGameOptionsPage final : public OptionsSubPage {
public:
    MobileGameOptionsPage() : OptionsSubPage("touch_recording") {}

    void SetRecordingItemVisible(bool visible);

private:
    /// Closes the lists, and leaves.
    void CloseAndGoBack() {
        UnhighlightAll();
        Back();
    }
    void BuildItems() override;
    void OnShown() override;

    Ref<MenuItem> microphoneItem;
};
