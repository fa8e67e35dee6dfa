/*
 * Lists the intros and plays a chosen one by storing its index and loading the cutscene scene. An
 * entry's place in the list is a level id, which decides its text and its lock; kIntros turns it
 * into the intro's index.
 */
#include "menus/pages/options/extras_page.h"

#include <fmt/core.h>

#include <array>

#include "presentation/intro/intro_scene_boot.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

namespace {

/// By the id of the level that each one introduces.
constexpr std::array kIntros{0, 1, 2, 3, 4, 5, 6, 9, 7, 8, 11, 15, 10, 14};

}  // namespace

void ExtrasPage::BuildItems() {
    for (int level = 0; level < std::ssize(kIntros); ++level) {
        // Entry 7, for example, takes the text extras.7 and plays intro 9, the value at place 7 of
        // kIntros.
        MenuItem& entry =
            AddItem(fmt::format("extras.{}", level), item_styles::kStandard, [level] { PlayIntro(kIntros.at(level)); });
        // The tutorial's intro is open even without a profile; the others need one.
        if (level != level_ids::kTutorial && !IsEntryUnlocked(level)) LockEntry(entry);
    }
    AddPlainBackItem();
}

void ExtrasPage::OnShown() {
    SetFooterIcons();
    HighlightFirstUsable();
    ScreenManager::Get<MainMenuScreen>()->GetOptionsHub().HideAnimated();
    Focus();
    ShowAllItemObjects();
}

void ExtrasPage::PlayIntro(int intro) {
    // Set before the load, so that the scene finds its intro chosen.
    IntroSceneBoot::SetIntroIndex(intro);
    LevelSession::LoadCutsceneScene();
}

bool ExtrasPage::IsEntryUnlocked(int level) {
    SaveManager& saves = SaveManager::Instance();
    return saves.HasProfile() && saves.GetProfile().IsLevelUnlocked(level);
}

void ExtrasPage::LockEntry(MenuItem& entry) {
    entry.SetAvailable(false);
    entry.SetStyle(item_styles::kUnavailable);
}
