#include "menus/popups/volume_popups.h"

#include "foundation/game_settings.h"
#include "input/touch/mobile_settings.h"
#include "menus/pages/options/sound_options_pages.h"
#include "menus/pages/pause_pages.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/pause_screen.h"

namespace {

constexpr int kVolumeStep = 10;
constexpr int kFullVolume = 100;

}  // namespace

void VolumePopup::StartWithVolumes() {
    std::vector<std::string> volumes;
    for (int volume = 0; volume <= kFullVolume; volume += kVolumeStep) volumes.push_back(std::to_string(volume));
    Start(std::move(volumes));
}

void VolumePopup::Load() {
    Select(std::to_string(static_cast<int>(StoredVolume())));
}

void VolumePopup::OnCancelled() {
    const Ref<MainMenuScreen> mainMenu = ScreenManager::Get<MainMenuScreen>();
    if (mainMenu->IsVisible() && !MobileSettings::IsMobile()) mainMenu->GetDisplaySoundPage().Back();
    if (ScreenManager::Get<PauseScreen>()->IsVisible()) PauseOptionsPage::Back();
}

float MusicVolumePopup::StoredVolume() const {
    return GameSettings::GetInstance().GetMusicVolume();
}

void MusicVolumePopup::Apply() {
    GameSettings::GetInstance().SetMusicVolume(GetSelectedOption());
    GameSettings::GetInstance().SaveAndApplyVolume();
}

float EffectsVolumePopup::StoredVolume() const {
    return GameSettings::GetInstance().GetEffectsVolume();
}

void EffectsVolumePopup::Apply() {
    GameSettings::GetInstance().SetEffectsVolume(GetSelectedOption());
    GameSettings::GetInstance().SaveFromMenu();
}

float ThirdVolumePopup::StoredVolume() const {
    return GameSettings::GetInstance().GetThirdVolume();
}

void ThirdVolumePopup::Apply() {
    GameSettings::GetInstance().SetThirdVolume(GetSelectedOption());
    GameSettings::GetInstance().SaveFromMenu();
}
