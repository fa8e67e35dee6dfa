/*
 * Lets the player pick one of five play modes and starts the chosen level in it. The highlighted
 * card is the selection, and it is copied to LevelSession so that it outlasts the highlight's move
 * to the start item. Play then either schedules the loading screen or, when the browser has a
 * selected entry, passes a chain of steps to the queue, which subscribes to the level if need be
 * and starts it.
 */
#include "menus/pages/play_mode_page.h"

#include <array>

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "foundation/game_object_util.h"
#include "input/touch/mobile_settings.h"
#include "menus/pages/community/level_browser_page.h"
#include "menus/pages/level_select_page.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/widgets/toggle.h"
#include "session/achievements/platform_services.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/press_pulse.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/transition_overlay.h"
#include "ui/screens/community/community_shared.h"
#include "ui/screens/community/workshop_browser_screen.h"
#include "ui/screens/community/workshop_status_screen.h"
#include "ui/screens/level_select_screen.h"

namespace {

constexpr int kModeCount = 5;
// The order has to match the values of PlayMode, since cards, names and modes share one index.
const std::array<TextKey, kModeCount> kModeNames{TextKey{"mode.inspector"}, TextKey{"mode.auditor"},
                                                 TextKey{"mode.phantom"}, TextKey{"mode.trainee"},
                                                 TextKey{"mode.wrecker"}};
const TextKey kStart{"levels.start"};
constexpr ItemStyle kStartStyle = ItemStyle::Steady({kWhiteInk, kBlackInk});

/// The story has the player go through this level as the Trainee first.
constexpr int kTraineeLevel = 6;

LevelSelectScreen& Screen() {
    return *ScreenManager::Get<LevelSelectScreen>();
}

}  // namespace

PlayModePage::PlayModePage() : MenuPage("play_modes") {}

PlayModePage::~PlayModePage() {
    // Queued steps hold a pointer to this page, so none may run once it is gone.
    queue.StopAndClear();
}

void PlayModePage::BuildItems() {
    for (int mode = 0; mode < kModeCount; ++mode) {
        // The index is captured by value, so each card keeps its own number after the loop has
        // ended.
        AddItem({this, [this, mode] { OnModePressed(mode); }});
        modeTexts.push_back(Caption(kModeNames[mode]));
    }
    startItem = AddLooseItem(kStart, kStartStyle, {this, &PlayModePage::OnStartPressed});
    KeepOutsideList(*startItem);
    SetBackItem(AddLooseItem(menu_texts::kBack, item_styles::kPrompt, {this, &PlayModePage::Back}));
    SetHorizontal();
}

void PlayModePage::OnShown() {
    // OnStartPressed leaves the flag set. Without this reset, a page shown a second time would
    // ignore its start item.
    starting = false;
    startItem->Unhighlight();
    // Play hides the item on a mobile platform, so each show has to bring it back.
    startItem->SetVisible(true);
    // The start item joins the list only when OnModePressed moves on to it.
    SetListed(*startItem, false);
    RefreshPromptIcons();
    ApplySelectedMode();
}

void PlayModePage::RefreshToggles() {
    const PlayerProfile& profile = SaveManager::Instance().GetProfile();
    const bool traineeLevel = profile.GetCurrentLevel() == kTraineeLevel;
    const bool traineeOnly = traineeLevel && !profile.IsCodeUnlocked(SceneCode::SignalBox);
    for (const PlayMode mode : EnumValues<PlayMode>()) {
        const bool earned = mode == PlayMode::Inspector || PlatformServices::IsPlayModeFlagSet(mode);
        // On level 6 with SignalBox still locked, traineeOnly leaves the Trainee as the one open
        // card. Once it is unlocked, the Trainee stays open there and the earned modes join it. On
        // level 3, the Inspector is open along with the modes whose flag is set.
        GetItems()[ToInt(mode)]->SetAvailable((traineeLevel && mode == PlayMode::Trainee) || (earned && !traineeOnly));
    }
    // Each step reads the one before: availability decides the highlight, and the highlight
    // decides the mode that is stored. With only the Trainee open, its card is lit and its mode
    // applied.
    HighlightFirstUsable();
    ApplySelectedMode();
}

PlayMode PlayModePage::GetSelectedMode() const {
    const int index = GetHighlightedIndex();
    // With the highlight on the start item, or on its way to the pointer, the last mode applied stands.
    return index >= 0 && index < kModeCount ? static_cast<PlayMode>(index) : LevelSession::GetPlayMode();
}

const std::string& PlayModePage::GetSelectedText() const {
    // BuildItems fills modeTexts, so this must not be called earlier: at would throw.
    return modeTexts.at(ToInt(GetSelectedMode()));
}

void PlayModePage::ShowSelectedBrief() const {
    const int selected = ToInt(GetSelectedMode());
    for (int mode = 0; mode < kModeCount; ++mode) {
        const Ref<GameObject>& card = GetItems()[mode]->GetRoot();
        if (card) GameObjectUtil::SetActive(card->FindChild("Brief"), mode == selected);
    }
}

void PlayModePage::ApplySelectedMode() const {
    LevelSession::SetPlayMode(GetSelectedMode());
}

void PlayModePage::OnModePressed(int index) {
    HighlightItem(index);
    // Stored while the card is still lit, because GetSelectedMode falls back on the stored mode
    // once the highlight has left the cards.
    ApplySelectedMode();
    // A tap only picks the card and leaves it lit, whereas a press by other means moves the
    // highlight on to the start item. Under the Gamepad scheme a tap moves on as well.
    const bool moveOn = !GetItems()[index]->WasTapped() || MobileSettings::GetControlScheme() == ControlScheme::Gamepad;
    if (moveOn) UnhighlightAll();
    SetListed(*startItem, moveOn);
    if (moveOn) startItem->Highlight();
}

void PlayModePage::OnStartPressed() {
    // The exchange returns the old value, so the first press passes and further ones stop here
    // until the next show.
    if (std::exchange(starting, true)) return;
    ApplySelectedMode();
    PressPulse({startItem->GetRoot()}, {this, &PlayModePage::Play});
}

void PlayModePage::Back() {
    Screen().HideModePage();
    Screen().GetLevelListPage().ReturnFromModes();
    if (!Screen().GetBrowserPage().IsListOpen()) return;
    Screen().GetBrowserPage().StartInputTick();
    // The map must not answer to the same keys from behind the list.
    MenuInputFocus::Instance().SetTarget(nullptr);
}

void PlayModePage::Play() {
    // A quick player gets here while the level choice is still fading in, when the next change would be dropped.
    if (ScreenManager::IsOverlayVisible()) {
        // Play queues itself again until the overlay has gone, so a press during the fade is
        // delayed and not lost.
        queue.Enqueue({this, &PlayModePage::Play});
        return;
    }
    if (MobileSettings::IsMobile()) {
        HideAnimated();
        Screen().HideModePanel();
        Screen().HideBackButton();
        startItem->SetVisible(false);
    }
    AudioManager::Instance().FadeOut(sounds::kMenuMusic);

    // An empty entry means that no community level is selected, and the ordinary level is loaded
    // instead.
    if (const EntryPtr entry = Screen().GetBrowserPage().GetSelectedEntry()) {
        PlayCommunityLevel(entry);
    } else {
        Screen().GetBrowserPage().SetRootActive(false);
        ScreenManager::ShowAndSchedule(ScreenType::LevelLoad, Transition::Animated);
    }
}

// Mostly lines up work: apart from switching the subscribe toggle on, nothing happens until the
// queue runs the steps in turn.
void PlayModePage::PlayCommunityLevel(const EntryPtr& entry) {
    const auto step = [this](auto action) { queue.Enqueue({this, action}); };
    const auto announce = [] { WorkshopStatusScreen::SetMessage(status_texts::kStarting); };
    // Read once, before the toggle changes, so that all later steps agree on whether the
    // subscription is new.
    const bool subscribed = entry->IsSubscribed();
    if (!subscribed) {
        Log::Info("Subscribing to a community level in order to play it");
        entry->subscribe->SetOn(true);
    }
    // The steps outlive this call, so they hold copies of the locals. The copied entry pointer
    // also keeps the entry alive until they have run.
    step([=] {
        if (subscribed) {
            announce();
        } else {
            entry->ToggleSubscription(WorkshopItemView::Source::Row);
        }
        Screen().GetBrowserPage().SetRootActive(false);
        ScreenManager::GetOverlay()->Cover();
    });
    queue.EnqueueWait(kCoverFrames);
    if (!subscribed) {
        // A newly subscribed level holds the queue here until its item has a folder, and its start
        // is announced only then. One subscribed before was announced in the first step and skips
        // the wait.
        queue.EnqueueUntil([entry] { return !entry->item->folder.empty(); });
        step(announce);
    }
    step([] {
        Log::Info("Starting a community level");
        WorkshopBrowserScreen::StartLevelLoading();
    });
    step([] {
        WorkshopStatusScreen::ClearMessage();
        Screen().GetBrowserPage().HideAnimated();
    });
}
