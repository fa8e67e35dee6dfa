/*
 * Runs the level map: BuildItems makes one item per level, and OnShown brings locks, selection and
 * badges up to date from the saved profile. Highlighting an item shows that level's record.
 * Choosing one stores it for the session and opens the mode page, from which ReturnFromModes leads
 * back to it. Levels count from 1 but items and scene codes from 0, so each lookup subtracts 1.
 */
#include "menus/pages/level_select_page.h"

#include <fmt/core.h>

#include <array>

#include "input/touch/mobile_settings.h"
#include "menus/pages/community/level_browser_page.h"
#include "platform/assets/content_name.h"
#include "platform/scene/game_object.h"
#include "session/game_bootstrap.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/level_select_screen.h"
#include "ui/widgets/sprite_widget.h"

namespace {

using enum SceneCode;
// In level order: the code of level n stands at n - 1, so level 1 is Canteen and level 13
// CanteenReturn. Another order would unlock and start the wrong scenes, and an entry too few would
// still compile, leaving a zero code at the end.
constexpr std::array<SceneCode, level_ids::kLast> kCodes{
    Canteen,       Market,       Baths,       Foundry,          Glasshouse,  SortingOffice,  SignalBox,
    Museum,        TramDepot,    ColdStore,   Observatory,      HeadOffice,  CanteenReturn,  HeadOfficeReturn,
    FoundryReturn, MuseumReturn, BathsReturn, GlasshouseReturn, CanteenRush, ColdStoreReturn};

constexpr std::size_t kBadgeCount = 4;
constexpr std::string_view kBadges = "Badges";
const TextKey kMainMenu{"menu.main_menu"};

LevelSelectScreen& Screen() {
    return *ScreenManager::Get<LevelSelectScreen>();
}

PlayerProfile& Profile() {
    return SaveManager::Instance().GetProfile();
}

}  // namespace

void LevelSelectPage::BuildItems() {
    for (int level = level_ids::kFirst; level <= level_ids::kLast; ++level) {
        AddItem({this, [this, level] { ChooseLevel(level); }}, {this, [this, level] { OnEntryHighlighted(level); }});
    }
    MenuItem& back = AddLooseItem(kMainMenu, item_styles::kPrompt, {this, &LevelSelectPage::LeaveToMainMenu});
    ShowAllItemObjects();
    // The route runs left to right, its stops in turn above and below the river: up and down would send the choice
    // the other way on the screen.
    SetHorizontal();

    // The epilogue follows the finale and is never chosen.
    GetItems()[level_ids::kEpilogue - 1]->SetVisible(false);
    // The touch edition has the screen's own back button instead.
    back.SetVisible(!MobileSettings::IsMobile());
    // On a touch screen this item is hidden and cancel is not tied to it; GoBackBy ties cancel to
    // the screen's button instead.
    if (!MobileSettings::IsMobile()) SetBackItem(back);
}

void LevelSelectPage::OnShown() {
    Focus();
    RefreshPromptIcons();
    // The locks have to be current before HighlightStart looks for the last usable item.
    RefreshAvailability();
    HighlightStart();
    ShowModeBadges();
}

void LevelSelectPage::RefreshAvailability() {
    for (int level = level_ids::kFirst; level <= level_ids::kLast; ++level) {
        // The epilogue stays unavailable even when the profile has its code unlocked.
        GetItems()[level - 1]->SetAvailable(level != level_ids::kEpilogue &&
                                            Profile().IsCodeUnlocked(kCodes[level - 1]));
    }
}

void LevelSelectPage::HighlightStart() {
    HighlightLastUsable();
    // The index counts from 0: with the third item selected it is 2, and the stats are those of
    // level 3.
    ShowStats(GetSelectedIndex() + 1);
}

void LevelSelectPage::ShowStats(int level) {
    const LevelRecord record = Profile().GetRecord(level);
    Screen().ShowLevelStats(record.GetBestScore(), record.GetBestTime());
}

void LevelSelectPage::ShowModeBadges() {
    for (int level = level_ids::kFirst; level <= level_ids::kLast; ++level) {
        const Ref<GameObject> group = GetItems()[level - 1]->GetRoot()->FindChild(kBadges);
        // A level whose object has no badge group is passed over.
        if (!group) continue;
        group->SetActive(true);
        const std::vector<PlayMode> modes = Profile().GetRecord(level).GetCompletedModes();
        for (std::size_t i = 0; i < kBadgeCount; ++i) {
            SpriteWidget badge(group->FindChild(fmt::format("Badge{}", i)));
            // Badges fill in the order of the list: with two completed modes, Badge0 and Badge1
            // get their sprites while Badge2 and Badge3 are hidden. A fifth mode would have no
            // badge to show in.
            badge.SetVisible(i < modes.size());
            if (i < modes.size()) badge.SetSprite(NameOf(modes[i]));
        }
    }
}

void LevelSelectPage::ChooseLevel(int level) {
    chosenLevel = level;
    HighlightItem(level - 1);
    Screen().GetBrowserPage().ClearSelection();
    StoreChosenLevel(level);
    Screen().ShowModePage();
}

void LevelSelectPage::StoreChosenLevel(int level) {
    GameBootstrap::SetLevelCode(kCodes[level - 1]);
    LevelSession::NewRandomSeed();
    Profile().SetLevel(level);
    // Saving comes last, so that the level just set in the profile is part of what is stored.
    SaveManager::Instance().Save(SaveMode::Upload);
}

void LevelSelectPage::ReturnFromModes() {
    Focus();
    // Before any choice this is level 1. If the item is not usable, the highlight is left as it
    // is.
    if (GetItems()[chosenLevel - 1]->IsUsable()) HighlightItem(chosenLevel - 1);
}

void LevelSelectPage::GoBackBy(MenuItem& button) {
    SetBackItem(button);
    RefreshPromptIcons();
}

void LevelSelectPage::LeaveToMainMenu() {
    // While the community list is open or an overlay shows, the press does nothing here, so that
    // it cannot leave the map from under them.
    if (Screen().GetBrowserPage().IsListOpen() || ScreenManager::IsOverlayVisible()) return;
    ScreenManager::Show(ScreenType::MainMenu, Transition::Animated);
    MenuInputFocus::Instance().SetTarget(nullptr);
}
