/*
 * Runs the main page of the pause menu, its options page and a page with a lone back item. The
 * main page acts through the pause screen set as its owner, and clears its highlight before it
 * hands over to a sub page, the quit dialog or a restart. The other two pages have static Back
 * methods, so they look the pause screen up through ScreenManager.
 */
#include "menus/pages/pause_pages.h"

#include "foundation/scheduler.h"
#include "input/prompts/control_scheme_manager.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_hud.h"
#include "menus/dialogs/quit_level_dialog.h"
#include "menus/popups/control_scheme_popup.h"
#include "menus/popups/volume_popups.h"
#include "session/level_session.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/pause_screen.h"

namespace {

const TextKey kResume{"pause.resume"};
const TextKey kRestart{"pause.restart"};
constexpr std::string_view kTouchPrefab = "touch_pause_options";

constexpr ItemColors kKhaki = Inks(Ink::Khaki, Ink::KhakiShadow);
constexpr ItemStyle kMainStyle{kKhaki, Inks(Ink::Crimson, Ink::CrimsonShadow)};
constexpr ItemStyle kOptionStyle = ItemStyle::Steady(kKhaki);

}  // namespace

void PauseMainPage::BuildItems() {
    AddItem(kResume, kMainStyle, &PauseMainPage::ResumeFromMenu);
    AddItem(menu_texts::kOptions, kMainStyle, {this, &PauseMainPage::OpenOptions});
    AddItem(kRestart, kMainStyle, {this, &PauseMainPage::RestartLevel});
    AddItem(menu_texts::kQuit, kMainStyle, {this, &PauseMainPage::OpenQuitDialog});
}

void PauseMainPage::OnShown() {
    // Keys and pad move on from the lit item: with none lit, the first Down would pass over Resume and Return would
    // do nothing. A finger needs no lit item, but a pad taken up on a touch screen does, even while the page shows.
    if (MobileSettings::IsMobile() && !ControlSchemeManager::GetInstance().ShowsGlyphs()) {
        UnhighlightAll();
    } else {
        HighlightFirstUsable();
    }
    // The tick catches a pad that is taken up while the page is already showing. OnHidden drops it
    // again.
    if (MobileSettings::IsMobile()) Scheduler::AddMenuTick({this, &PauseMainPage::LightForPad});
}

void PauseMainPage::OnHidden() {
    // Names the same object and method as the AddMenuTick call. It also runs on the desktop, where
    // OnShown added no tick.
    Scheduler::RemoveMenuTick({this, &PauseMainPage::LightForPad});
}

void PauseMainPage::LightForPad() {
    // An item that is already lit is left alone; otherwise each tick would pull the highlight back
    // to the first item while the player moves it.
    if (!ControlSchemeManager::GetInstance().ShowsGlyphs() || GetHighlightedItem()) return;
    // With the input focus elsewhere, nothing is lit, so the highlight stays cleared as
    // OpenOptions and OpenQuitDialog left it.
    if (MenuInputFocus::Instance().GetTarget().Get() == this) HighlightFirstUsable();
}

void PauseMainPage::ResumeFromMenu() {
    TouchHud::RefreshActionsButton();
    PauseScreen::Resume();
}

void PauseMainPage::NotifySubPage() {
    // Unlike OpenOptions, this opens nothing: it only tells the owner that a sub page is showing.
    UnhighlightAll();
    owner->OnSubPageShown();
}

void PauseMainPage::OpenOptions() {
    UnhighlightAll();
    owner->OpenSubPage();
}

void PauseMainPage::OpenQuitDialog() {
    UnhighlightAll();
    owner->GetQuitDialog().ShowAnimated();
}

void PauseMainPage::RestartLevel() {
    UnhighlightAll();
    owner->HideAnimated();
    // Without a target, menu input does not reach this page while the screen hides and the level
    // restarts.
    MenuInputFocus::Instance().SetTarget(nullptr);
    LevelSession::Instance().Restart(Seed::Keep);
}

void PauseOptionsPage::Configure() {
    // The desktop follows whichever of keys and pad is in use, so only the touch edition offers a choice of scheme.
    if (MobileSettings::IsMobile()) return Setup(PrefabKind::Page, kTouchPrefab);
    MenuPage::Configure();
}

void PauseOptionsPage::BuildItems() {
    AddOption<MusicVolumePopup>(menu_texts::kMusicVolume, kOptionStyle);
    AddOption<EffectsVolumePopup>(menu_texts::kEffectsVolume, kOptionStyle);
    AddOption<ThirdVolumePopup>(menu_texts::kThirdVolume, kOptionStyle);
    // On the desktop schemes stays empty, which is why OnShown tests it.
    if (MobileSettings::IsMobile()) schemes = AddOption<ControlSchemePopup>(menu_texts::kControls, kOptionStyle);
    SetBackItem(AddItem(menu_texts::kBack, kOptionStyle, &PauseOptionsPage::Back));
}

void PauseOptionsPage::OnShown() {
    ReloadPopups();
    // Has to follow the reload: DetectPad may add or drop the pad's scheme and select another, and
    // its last step shows the final choice.
    if (schemes) schemes->DetectPad();
    Focus();
    ShowAllItemObjects();
    UnhighlightAll();
}

void PauseOptionsPage::Back() {
    const Ref<PauseScreen> pause = ScreenManager::Get<PauseScreen>();
    pause->GetMainPage().ShowAnimated();
    pause->CloseSubPage();
}

void PauseExtraPage::BuildItems() {
    SetBackItem(AddItem(menu_texts::kBack, item_styles::kStandard, &PauseExtraPage::Back));
}

void PauseExtraPage::OnShown() {
    ShowAllItemObjects();
    Focus();
    HighlightFirstUsable();
}

void PauseExtraPage::Back() {
    // Neither shows nor hides a page itself; the pause screen is told and does the rest.
    ScreenManager::Get<PauseScreen>()->OnSubPageHidden();
}
