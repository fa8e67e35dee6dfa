#include "menus/pages/options/controls_pages.h"

#include "input/player/player_input.h"
#include "input/touch/mobile_settings.h"
#include "platform/scene/game_object.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/pause_screen.h"

namespace {

constexpr std::string_view kLegend = "Legend";
/// The legend's other parts are named after the control schemes.
constexpr std::string_view kKeyboard = "Keyboard";

std::string_view PartInUse() {
    if (PlayerInput::IsGamepadActive()) return NameOf(ControlScheme::Gamepad);
    return MobileSettings::IsMobile() ? NameOf(MobileSettings::GetControlScheme()) : kKeyboard;
}

}  // namespace

void LegendPage::ShowLegend(std::initializer_list<std::string_view> parts) {
    const Ref<GameObject> legend = Part(kLegend);
    PauseScreen::FillControlLabels(legend);
    for (const Ref<GameObject>& part : legend->Children()) part->SetActive(std::ranges::count(parts, part->Name()) > 0);
    Part(menu_names::kList)->SetActive(!ScreenManager::Get<PauseScreen>()->IsVisible());
}

void ControlsPage::OnShown() {
    ShowLegend({PartInUse()});
    OptionsSubPage::OnShown();
}

void ControlSchemePage::OnShown() {
    if (MobileSettings::IsMobile()) {
        ShowLegend({NameOf(ControlScheme::TapToMove)});
    } else {
        ShowLegend({kKeyboard, NameOf(ControlScheme::Gamepad)});
    }
    OptionsSubPage::OnShown();
}
