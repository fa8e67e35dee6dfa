#include "menus/pages/options/controls_pages.h"

#include "foundation/scheduler.h"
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
constexpr std::string_view kPadHints = "Gamepad/PadHints";
constexpr std::string_view kPadPause = "Gamepad/PadPause";
constexpr ItemStyle kTouchBackStyle{Inks(Ink::Mint, Ink::Navy), Inks(Ink::Steel, Ink::Indigo)};

/// By the stored scheme. The desktop has no touch controls, so its keyboard part stands in for both touch schemes.
/// A pad taken up on a touch screen plays whatever scheme is stored, so while one is in use its part is shown.
std::string_view PartOfStoredScheme() {
    const ControlScheme scheme = MobileSettings::GetControlScheme();
    const bool padOnScreen =
        MobileSettings::IsMobile() && ControlSchemeManager::GetInstance().GetScheme() == InputScheme::Gamepad;
    if (scheme == ControlScheme::Gamepad || padOnScreen) return NameOf(ControlScheme::Gamepad);
    if (!MobileSettings::IsMobile()) return kKeyboard;
    return NameOf(scheme == ControlScheme::VirtualStick ? ControlScheme::VirtualStick : ControlScheme::TapToMove);
}

}  // namespace

void LegendPage::ShowLegend(std::initializer_list<std::string_view> parts) {
    const Ref<GameObject> legend = Part(kLegend);
    PauseScreen::FillControlLabels(legend);
    for (const Ref<GameObject>& part : legend->Children()) part->SetActive(std::ranges::count(parts, part->Name()) > 0);
    // Hints show only on the desktop, so a pad on a touch screen has no hints key: its row goes, with the light on
    // the picture's trigger, and the pause row below moves up into its place.
    const Ref<GameObject> hints = legend->FindPath(kPadHints);
    const Ref<GameObject> pause = legend->FindPath(kPadPause);
    if (hints) hints->SetActive(!MobileSettings::IsMobile());
    if (hints && pause && MobileSettings::IsMobile()) pause->SetLocalPosition(hints->LocalPosition());
    if (ScreenManager::Get<PauseScreen>()->IsVisible()) Part(menu_names::kList)->SetActive(false);
}

void LegendPage::GoBack() {
    if (MobileSettings::IsMobile()) UnhighlightAll();
    Back();
}

void ControlsPage::BuildItems() {
    const ItemStyle& style = MobileSettings::IsMobile() ? kTouchBackStyle : item_styles::kStandard;
    SetBackItem(AddItem(menu_texts::kBack, style, {this, &ControlsPage::GoBack}));
}

void ControlsPage::OnShown() {
    shownFor.reset();
    FollowDevice();
    Scheduler::AddMenuTick({this, &ControlsPage::FollowDevice});
    SetFooterIcons();
    ShowAllItemObjects();
    Focus();
    // Opened from the desktop hub, its one button is lit, so that confirm does what the footer says. Beside the pause
    // menu the button is not shown, and the touch edition lights nothing.
    if (MobileSettings::IsMobile() || ScreenManager::Get<PauseScreen>()->IsVisible()) {
        UnhighlightAll();
    } else {
        HighlightFirstUsable();
    }
}

void ControlsPage::OnHidden() {
    Scheduler::RemoveMenuTick({this, &ControlsPage::FollowDevice});
}

void ControlsPage::FollowDevice() {
    const InputScheme scheme = ControlSchemeManager::GetInstance().GetScheme();
    if (shownFor == scheme) return;
    shownFor = scheme;
    if (!MobileSettings::IsMobile()) PlayerInput::RefreshDevice();
    ShowLegend({PartOfStoredScheme()});
}

void ControlSchemePage::BuildItems() {
    const ItemStyle& style = MobileSettings::IsMobile() ? item_styles::kTouch : item_styles::kStandard;
    SetBackItem(AddPulsingItem(menu_texts::kBack, style, {this, &ControlSchemePage::GoBack}));
}

void ControlSchemePage::OnShown() {
    if (MobileSettings::IsMobile()) {
        ShowLegend({NameOf(ControlScheme::TapToMove)});
    } else {
        ShowLegend({kKeyboard, NameOf(ControlScheme::Gamepad)});
    }
    OptionsSubPage::OnShown();
}
