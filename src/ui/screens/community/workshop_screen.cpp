/*
 * Puts a message in front of the menu and clears the community screens away when it is closed.
 * ShowStatus stores the text and what is to follow, and Close passes that on to BackToMainMenu.
 * While the message is up it takes the input focus from the page below and polls the keys itself;
 * OnHidden gives the focus back if that still makes sense.
 */
#include "ui/screens/community/workshop_screen.h"

#include "foundation/scheduler.h"
#include "menus/pages/community/level_browser_page.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/widgets/button.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/transition_overlay.h"
#include "ui/screens/community/workshop_browser_screen.h"
#include "ui/screens/community/workshop_status_screen.h"
#include "ui/screens/level_select_screen.h"

namespace {

constexpr int kDepth = 50;

}  // namespace

WorkshopScreen::WorkshopScreen() : MenuDialog(kDepth) {}

void WorkshopScreen::OnBuilt() {
    message = NguiTextLabel(Part("Front/Panel/Message"));
    Part("Front/Panel/Close")->GetComponent<Button>()->onClick.Add({this, &WorkshopScreen::Close});
}

void WorkshopScreen::ShowStatus(std::string_view text, AfterMessage after) {
    const Ref<WorkshopScreen> screen = ScreenManager::Get<WorkshopScreen>();
    if (!screen) return;
    screen->message.SetText(text);
    screen->pending = after;
    screen->ShowAnimated();
}

void WorkshopScreen::OnShown() {
    MenuDialog::OnShown();
    coveredPage = MenuInputFocus::Instance().GetTarget();
    // Without a target the page below does not act on the same key press that closes the message.
    MenuInputFocus::Instance().SetTarget(nullptr);
    Scheduler::AddSecondaryTick({this, &WorkshopScreen::HandleInput});
}

void WorkshopScreen::OnHidden() {
    MenuDialog::OnHidden();
    Scheduler::RemoveSecondaryTick({this, &WorkshopScreen::HandleInput});
    MenuInputFocus& focus = MenuInputFocus::Instance();
    // Closing may have hidden the covered page or brought up the main menu, so the focus goes back
    // only to a page that is still visible, and only when nothing else has taken it.
    if (coveredPage && coveredPage->IsVisible() && !focus.HasTarget()) focus.SetTarget(coveredPage);
}

void WorkshopScreen::HandleInput() {
    const Gamepad& pad = Input::ActivePad();
    // There is only one button, so confirm and cancel both press it.
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Escape) || pad.WasPressed(PadControl::Action1) ||
        pad.WasPressed(PadControl::Action2)) {
        Close();
    }
}

void WorkshopScreen::BackToMainMenu(AfterMessage after) {
    if (ScreenManager::IsOverlayVisible()) ScreenManager::GetOverlay()->Uncover();
    const Ref<WorkshopStatusScreen> status = ScreenManager::Get<WorkshopStatusScreen>();
    if (status->IsVisible()) status->HideAnimated();
    const Ref<LevelSelectScreen> levelSelect = ScreenManager::Get<LevelSelectScreen>();
    const Ref<WorkshopBrowserScreen> browser = ScreenManager::Get<WorkshopBrowserScreen>();
    // With either of these closed there would be no screen left to go on from.
    const bool stranded = levelSelect->IsVisible() || browser->IsVisible();
    if (levelSelect->IsVisible()) {
        LevelBrowserPage& page = levelSelect->GetBrowserPage();
        page.Close();
        page.HideAnimated();
        levelSelect->HideAnimated();
    }
    if (browser->IsVisible()) browser->HideAnimated();
    // With Stay, the main menu still comes up if the browser or the level select was visible;
    // otherwise only the message goes. The flag is read before those screens are hidden, as
    // IsVisible could answer differently afterwards.
    if (after == AfterMessage::ReturnToMenu || stranded) {
        ScreenManager::Show(ScreenType::MainMenu, Transition::Instant, {.noHistory = true});
        ScreenManager::GetScreen(ScreenType::MainMenu)->OnTransitionDone();
    }
    HideAnimated();
}
