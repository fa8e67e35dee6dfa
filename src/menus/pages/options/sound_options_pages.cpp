/*
 * Builds the sound option pages of the desktop and touch editions as rows that pair a caption with
 * a popup list, and decides what each page does when it is shown. The desktop page leaves its
 * lists as they are and lights its first usable row. The touch page has its lists reloaded first
 * and then closes them.
 */
#include "menus/pages/options/sound_options_pages.h"

#include "menus/popups/display_popups.h"
#include "menus/popups/switch_popups.h"
#include "menus/popups/volume_popups.h"
#include "platform/core/log.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/press_pulse.h"

namespace {

const TextKey kResolution{"options.resolution"};
const TextKey kFullscreen{"options.fullscreen"};
const TextKey kScreenEffect{"options.screen_effect"};
const TextKey kAlternateMusic{"options.alternate_music"};

}  // namespace

void DisplaySoundOptionsPage::BuildItems() {
    const ItemStyle& style = item_styles::kStandard;
    AddOption<ResolutionPopup>(kResolution, style);
    AddOption<FullscreenPopup>(kFullscreen, style);
    AddOption<MusicVolumePopup>(menu_texts::kMusicVolume, style);
    AddOption<EffectsVolumePopup>(menu_texts::kEffectsVolume, style);
    AddOption<ThirdVolumePopup>(menu_texts::kThirdVolume, style);
    AddBackItem();
    SetFooterIcons();
}

void DisplaySoundOptionsPage::OnShown() {
    Log::Info("The display and sound options are shown");
    Focus();
    ShowAllItemObjects();
    HighlightFirstUsable();
}

void MobileSoundOptionsPage::BuildItems() {
    const ItemStyle& style = item_styles::kTouch;
    AddOption<MusicVolumePopup>(menu_texts::kMusicVolume, style);
    AddOption<EffectsVolumePopup>(menu_texts::kEffectsVolume, style);
    AddOption<ThirdVolumePopup>(menu_texts::kThirdVolume, style);
    AddOption<ShaderOptionPopup>(kScreenEffect, style);
    AddOption<AlternateMusicPopup>(kAlternateMusic, style);
    // Made by hand instead of with AddBackItem, so that a touch goes through PressBack and its
    // pulse before the page is left.
    SetBackItem(AddItem(menu_texts::kBack, style, {this, &MobileSoundOptionsPage::PressBack}));
    SetFooterIcons();
}

void MobileSoundOptionsPage::PressBack() {
    PressPulse({GetBackItem()->GetRoot()}, {this, &MobileSoundOptionsPage::FinishBack});
}

void MobileSoundOptionsPage::OnShown() {
    // The same volume lists also serve the pause options, so the rows are read again before they
    // come into view.
    ReloadPopups();
    Focus();
    ShowAllItemObjects();
    CloseAllPopups();
}
