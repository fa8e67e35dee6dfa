/*
 * Runs the browsing screen around the inherited lists: showing it fetches them afresh, and hiding
 * it throws the rows away. Play and Scene queue their work on the same queue as the lists, so that
 * messages, overlay and loading follow in order. `idle` is false from the start of a fetch or a
 * button's work, and turns true again through QueueIdle, once the overlay has gone. The level to
 * start is handed over through the saved profile and not as an argument.
 */
#include "ui/screens/community/workshop_browser_screen.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "input/prompts/control_scheme_manager.h"
#include "platform/core/unicode.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/widgets/toggle.h"
#include "session/level_session.h"
#include "session/scenes.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/transition_overlay.h"
#include "ui/screens/community/community_shared.h"
#include "ui/screens/community/workshop_status_screen.h"
#include "ui/widgets/sprite_widget.h"

namespace {

constexpr int kDepth = 200;
constexpr int kPageDepth = 59;
constexpr float kScrollStep = 0.1F;
const TextKey kTitleCaption{"workshop.level_title"};
const TextKey kDescriptionCaption{"workshop.description"};

TransitionOverlay& Overlay() {
    return *ScreenManager::GetOverlay();
}

void AnnounceStart() {
    WorkshopStatusScreen::SetMessage(status_texts::kStarting);
}

}  // namespace

WorkshopBrowserScreen::WorkshopBrowserScreen() : MenuDialog(kDepth) {}

void WorkshopBrowserScreen::OnBuilt() {
    // Has to be first, because Wire looks up its paths below the panel that Bind stores.
    Bind(Part("Panel"), 0);
    title = NguiTextLabel(Part("Panel/Detail/Title"));
    NguiTextLabel(Part("Panel/Detail/TitleCaption")).SetText(Caption(kTitleCaption) + ':');
    NguiTextLabel(Part("Panel/Detail/DescriptionCaption")).SetText(Caption(kDescriptionCaption) + ':');
    subscribeButton = Wire("Subscribe", {this, &WorkshopBrowserScreen::OnSubscribeButton});
    Wire("Play", {this, &WorkshopBrowserScreen::OnPlayButton});
    sceneButton = Wire("Scene", {this, &WorkshopBrowserScreen::OnSceneButton});
    // The prompts keep the scheme of the menu's start.
    const ControlSchemeManager& prompts = ControlSchemeManager::GetInstance();
    SpriteWidget(Part("Footer/Confirm/Icon")).SetSprite(prompts.GetText0());
    SpriteWidget(Part("Footer/Back/Icon")).SetSprite(prompts.GetText1());
    page.Build(kPageDepth);
}

// Puts the screen into an empty state at once and queues the rest: fetch the lists, open the tab,
// lift the overlay, show the page, and allow going back.
void WorkshopBrowserScreen::Refresh() {
    SetActionsClickable(true);
    DisableTabs();
    DiscardEntries();
    HideHeaders();
    // The rows are already destroyed here, so ClearSelection, which reaches for the selected row's
    // toggle, would be the wrong one to call.
    ForgetSelection();

    // A flow that the overlay kept from being stopped would hold up all of this.
    GetQueue().StopAndClear();
    QueueOpenTab(WorkshopTab::Recent);
    GetQueue().Enqueue({&Overlay(), &TransitionOverlay::Uncover});
    GetQueue().Enqueue({this, &WorkshopBrowserScreen::ShowPage});
    QueueIdle();
}

// Going back is allowed only after the overlay has gone, and not as soon as Uncover is called.
void WorkshopBrowserScreen::QueueIdle() {
    GetQueue().EnqueueUntil([] { return !ScreenManager::IsOverlayVisible(); });
    GetQueue().Enqueue({this, [this] { idle = true; }});
}

void WorkshopBrowserScreen::Reset() {
    StopQueue();
    DiscardEntries();
    ForgetSelection();
    // The page is a screen of its own, and the message screens leave for the menu without its back item.
    page.HideAnimated();
    idle = false;
}

void WorkshopBrowserScreen::StopQueue() {
    // While the overlay is up, the queue may still hold the step that takes it away.
    if (!ScreenManager::IsOverlayVisible()) GetQueue().StopAndClear();
}

// Blocking leaves the look of the buttons alone, while unblocking also resets it to normal. Play
// is not among them.
void WorkshopBrowserScreen::SetActionsClickable(bool clickable) {
    for (const Ref<Button>& button : {subscribeButton, sceneButton}) {
        SetClickable(button, clickable);
        if (clickable) button->SetState(ButtonLook::Normal);
    }
}

void WorkshopBrowserScreen::EnableSubscribeButton() {
    SetClickable(subscribeButton, true);
}

// Expects the overlay or the blocked buttons of a started action, and undoes both.
void WorkshopBrowserScreen::AbandonAction() {
    Overlay().Uncover();
    SetActionsClickable(true);
    QueueIdle();
}

float WorkshopBrowserScreen::ScrollStepSize() const {
    return kScrollStep;
}

// A click on the selected row deselects it: ClearSelection has switched its toggle off, so the
// last check fails. For another row the old selection goes first, and its details follow if its
// toggle is on.
void WorkshopBrowserScreen::OnEntryClicked(const EntryPtr& entry) {
    ClearSelection();
    DeselectOtherEntries(*entry);
    if (entry->selection->IsOn()) ShowEntryDetails(entry);
}

void WorkshopBrowserScreen::OnDetailsChanged(const WorkshopItem* item) {
    title.SetText(item ? unicode::ToUpper(item->title) : "");
}

void WorkshopBrowserScreen::OnSubscribeButton() {
    // Copies the pointer, because the getter returns a reference to the selection itself, which
    // can turn null during the work.
    const EntryPtr entry = GetSelectedEntry();
    if (!entry) return;
    idle = false;
    // For a subscribed level the button plays it, and the row queues that itself.
    if (entry->IsSubscribed()) return entry->QueuePlay();
    SetActionsClickable(false);
    entry->subscribe->SetOn(true);
    entry->ToggleSubscription(WorkshopItemView::Source::BrowserButton);
}

// A subscribed level is announced, covered and started. One that is not is first subscribed to,
// and the queue waits until its item is ready before it announces the start. Both ways end in
// StartSelectedLevel.
void WorkshopBrowserScreen::OnPlayButton() {
    const EntryPtr entry = GetSelectedEntry();
    if (!entry) return;
    idle = false;
    // Stored at the click, ahead of the queued steps, since StartLevelLoading passes no level
    // along.
    StoreAsChosenLevel(*entry->item);
    LevelSession::SetPlayMode(PlayMode::Inspector);
    AudioManager::Instance().FadeOut(sounds::kMenuMusic);

    const auto step = [this](auto action) { GetQueue().Enqueue({this, action}); };
    if (entry->IsSubscribed()) {
        step([] {
            AnnounceStart();
            Overlay().Cover();
        });
        step(&WorkshopStatusScreen::ClearMessage);
    } else {
        entry->subscribe->SetOn(true);
        step([entry] { entry->Subscribe(); });
        GetQueue().EnqueueUntil({this, [item = entry->item] { return item->IsReady(); }});
        step(&AnnounceStart);
    }
    step(&WorkshopBrowserScreen::StartSelectedLevel);
}

// Checks the selection again, as it may have been cleared while the queue was waiting. In that
// case the screen goes back to the player.
void WorkshopBrowserScreen::StartSelectedLevel() {
    WorkshopStatusScreen::ClearMessage();
    GetSelectedEntry() ? StartLevelLoading() : AbandonAction();
}

// Needs no selected row, since it starts whatever level the profile holds. The wait of 15 frames
// between Cover and the load gives the overlay time to hide the change of scene.
void WorkshopBrowserScreen::OnSceneButton() {
    idle = false;
    SetActionsClickable(false);
    GetQueue().Enqueue(&AnnounceStart);
    GetQueue().Enqueue({&Overlay(), &TransitionOverlay::Cover});
    GetQueue().EnqueueWait(kCoverFrames);
    GetQueue().Enqueue({this, &WorkshopBrowserScreen::LoadCommunityLevel});
    GetQueue().Enqueue(&WorkshopStatusScreen::ClearMessage);
}

void WorkshopBrowserScreen::StartLevelLoading() {
    AudioManager::Instance().FadeOut(sounds::kMenuMusic);
    // Shown without a transition while the overlay may still be up, so that uncovering reveals the
    // loading screen and not the browser.
    ScreenManager::Show(ScreenType::LevelLoad, Transition::Instant);
    Overlay().Uncover();
}

void WorkshopBrowserScreen::LoadCommunityLevel() {
    // Drops the focus before the load, so that no target from this menu is carried into the new
    // scene.
    MenuInputFocus::Instance().SetTarget(nullptr);
    Scene::Load(scenes::kLevel);
}
