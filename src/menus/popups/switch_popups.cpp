/*
 * Turns popup lists of two options into switches over settings kept elsewhere. SwitchPopup
 * translates between the two texts and a bool: Load asks IsOn which text to select, and Apply
 * passes the choice to SetOn. The subclasses supply those two methods, and some also show the text
 * whenever they load.
 */
#include "menus/popups/switch_popups.h"

#include "audio/audio_manager.h"
#include "foundation/game_settings.h"
#include "foundation/settings_store.h"
#include "integrations/recording/recording_manager.h"
#include "menus/pages/options/mobile_game_options_page.h"
#include "platform/assets/content_name.h"
#include "platform/scene/game_object.h"
#include "session/scene_starters.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

namespace {

const TextKey kOn{"options.on"};
const TextKey kOff{"options.off"};
const TextKey kYes{"options.yes"};
const TextKey kNo{"options.no"};

/// Empty on the desktop, which builds the touch pages too.
Ref<SettingsStore> FindSettingsStore() {
    const Ref<GameObject> config = MenuSceneStarter::MobileConfig();
    return config ? config->GetComponent<SettingsStore>() : nullptr;
}

}  // namespace

void SwitchPopup::StartWithOnAndOff() {
    // Both texts must be set before Start, which calls Load, and Load selects one of them.
    onText = kOn;
    offText = kOff;
    Start({kOn, kOff});
}

void SwitchPopup::FillWith(const TextKey& on, const TextKey& off) {
    onText = on;
    offText = off;
    // Unlike Start, this neither loads nor shows a value, so nothing is selected until Load runs.
    options = {on, off};
}

void SwitchPopup::Load() {
    Select(IsOn() ? onText : offText);
}

void SwitchPopup::Apply() {
    // Whatever is not the on text counts as off, so the two texts have to differ.
    SetOn(GetSelectedOption() == onText);
}

AlternateMusicPopup::AlternateMusicPopup(const Ref<GameObject>& root) : SwitchPopup(root) {
    FillWith(kYes, kNo);
}

void AlternateMusicPopup::Load() {
    SwitchPopup::Load();
    // The base Load selects without showing, so the row would keep its former text after a reload.
    ShowText(GetSelectedOption());
}

bool AlternateMusicPopup::IsOn() const {
    return AudioManager::Instance().GetAlternateMusic();
}

void AlternateMusicPopup::SetOn(bool on) {
    AudioManager::Instance().SetAlternateMusic(on);
}

ShaderOptionPopup::ShaderOptionPopup(const Ref<GameObject>& root) : SwitchPopup(root) {
    FillWith(kOn, kOff);
}

void ShaderOptionPopup::Load() {
    SwitchPopup::Load();
    ShowText(GetSelectedOption());
}

bool ShaderOptionPopup::IsOn() const {
    const Ref<SettingsStore> store = FindSettingsStore();
    // Without a settings store the effect reads as off, so the row can still be loaded on the
    // desktop.
    return store && store->IsEnabled();
}

void ShaderOptionPopup::SetOn(bool on) {
    FindSettingsStore()->SetEnabled(on);
}

bool TouchItemPopup::IsOn() const {
    return OptionPrefs::GetTouchItemVisible();
}

void TouchItemPopup::SetOn(bool on) {
    // The recording row on the game options page follows the switch at once, while the preference
    // below keeps the choice.
    ScreenManager::Get<MainMenuScreen>()->GetGameOptionsPage().SetRecordingItemVisible(on);
    OptionPrefs::SetTouchItemVisible(on);
}

bool RecordingOptionPopup::IsOn() const {
    return RecordingManager::IsMicrophoneEnabled();
}

void RecordingOptionPopup::SetOn(bool on) {
    OptionPrefs::SetRecordingEnabled(on);
}
