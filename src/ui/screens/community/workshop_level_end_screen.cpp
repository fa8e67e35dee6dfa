/*
 * Lets the player leave for the level select or play the shown level. PlayAgain works through the
 * queue: a subscribed level starts after a short wait, while another is first subscribed to and
 * waited for. Both ways end in StartCommunityLevel, which hands the level to the LevelSession and
 * restarts it.
 */
#include "ui/screens/community/workshop_level_end_screen.h"

#include "integrations/workshop/workshop_client.h"
#include "session/level_session.h"
#include "session/scenes.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/transition_overlay.h"
#include "ui/screens/community/community_shared.h"
#include "ui/screens/community/workshop_status_screen.h"

void WorkshopLevelEndScreen::OnBuilt() {
    Bind(page, {this, &WorkshopLevelEndScreen::Leave}, {this, &WorkshopLevelEndScreen::PlayAgain});
}

void WorkshopLevelEndScreen::Open() {
    const WorkshopItemList recent = WorkshopClient::GetListC();
    Present(recent.empty() ? nullptr : recent.front());
}

void WorkshopLevelEndScreen::Leave() {
    Dismiss();
    LevelSession::Instance().LeaveToScene(StartMode::LevelSelect, scenes::kMenu);
}

void WorkshopLevelEndScreen::PlayAgain() {
    // Open leaves the item null when there is no recent level, and the button then does nothing.
    if (!item) return;
    const auto step = [this](auto action) { queue.Enqueue({this, action}); };
    if (WorkshopClient::IsSubscribed(item->id)) {
        step(&WorkshopLevelEndScreen::ShowWaitMessage);
        queue.EnqueueWait(kCoverFrames);
    } else {
        step([] { WorkshopStatusScreen::SetMessage(status_texts::kSubscribing); });
        step([this] {
            // Not Close, which would stop this very queue and drop the item that the following
            // steps still read.
            Dismiss();
            WorkshopClient::Subscribe(item->id);
        });
        queue.EnqueueWait(kCoverFrames);
        step([] { WorkshopStatusScreen::SetMessage(status_texts::kStarting); });
        queue.EnqueueUntil({this, [this] { return !item->folder.empty(); }});
    }
    step([this] {
        WorkshopStatusScreen::ClearMessage();
        StartCommunityLevel();
    });
}

void WorkshopLevelEndScreen::ShowWaitMessage() {
    queue.Enqueue({this, [] { WorkshopStatusScreen::SetMessage(status_texts::kStarting); }});
    ScreenManager::GetOverlay()->Cover();
}

void WorkshopLevelEndScreen::StartCommunityLevel() {
    // The chosen level and its id have to be in place before Restart.
    StoreAsChosenLevel(*item);
    LevelSession::Instance().levelId = item->GetLevelId();
    Dismiss();
    LevelSession::Instance().Restart(Seed::Renew);
}
