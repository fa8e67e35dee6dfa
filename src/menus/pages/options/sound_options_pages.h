#pragma once

#include "menus/pages/options/options_sub_page.h"

/// The desktop's window size, full screen and volumes. The first two are stored at once and applied at the next start.
class DisplaySoundOptionsPage final : public OptionsSubPage {
public:
    DisplaySoundOptionsPage() : OptionsSubPage("display_sound") {}

private:
    void BuildItems() override;
    /// The rows keep the values they were built with, or last stepped to.
    void OnShown() override;
};

/// The touch edition's volumes, screen effect and choice of music, read again at each show.
class MobileSoundOptionsPage final : public OptionsSubPage {
public:
    MobileSoundOptionsPage() : OptionsSubPage("touch_sound") {}

private:
    void BuildItems() override;
    void OnShown() override;
    /// The back row's press: a short pulse, and then FinishBack.
    void PressBack();
    void FinishBack() { Back(); }
};
