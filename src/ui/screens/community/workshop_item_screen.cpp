/*
 * Asks for a vote on the level that has just been won and then leads on to the level end screen.
 * Open finds the level through the profile, and either choice sends its vote and closes the
 * prompt.
 */
#include "ui/screens/community/workshop_item_screen.h"

#include "integrations/workshop/workshop_client.h"
#include "session/profile/save_manager.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/community/workshop_level_end_screen.h"

void WorkshopItemScreen::OnBuilt() {
    // The first callback votes down and the second votes up, so swapping them would turn the votes
    // round.
    Bind(page, {this, &WorkshopItemScreen::ChooseB}, {this, &WorkshopItemScreen::ChooseA});
}

WorkshopItemPtr WorkshopItemScreen::FindCurrentItem() {
    // Winning has already moved the profile on by one.
    const auto id = static_cast<ItemId>(std::int64_t{SaveManager::Instance().GetProfile().GetCurrentLevel()} - 1);
    for (const WorkshopItemPtr& candidate : WorkshopClient::GetListB()) {
        if (candidate && candidate->id == id) return candidate;
    }
    return nullptr;
}

void WorkshopItemScreen::Open() {
    // If the list does not hold the level, nothing is presented.
    if (const WorkshopItemPtr current = FindCurrentItem()) Present(current);
}

void WorkshopItemScreen::ChooseA() {
    Choose(&WorkshopClient::VoteUp);
}

void WorkshopItemScreen::ChooseB() {
    Choose(&WorkshopClient::VoteDown);
}

void WorkshopItemScreen::Choose(void (*vote)(ItemId)) {
    // Without a presented item a choice does nothing, and the prompt is not closed either.
    if (!item) return;
    WorkshopClient::RefreshC(item->id);
    vote(item->id);
    Close();
}

void WorkshopItemScreen::Close() {
    // Names the base class, as a plain call would come back to this method.
    WorkshopPromptScreen::Close();
    ScreenManager::Get<WorkshopLevelEndScreen>()->Open();
}
