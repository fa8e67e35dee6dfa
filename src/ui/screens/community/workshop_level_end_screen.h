#pragma once

#include "menus/pages/community/workshop_pages.h"
#include "ui/framework/screen_type.h"
#include "ui/screens/community/workshop_prompt_screen.h"

/// Follows a community level: the player leaves, or plays the first of the recent levels.
class WorkshopLevelEndScreen final : public WorkshopPromptScreen {
public:
    static constexpr ScreenType kType = ScreenType::WorkshopLevelEnd;

    WorkshopLevelEndScreen() : WorkshopPromptScreen(KeyPrompts::Hidden) {}

    void Open() override;
    void Leave();
    /// Subscribes and waits for the download first where that is needed.
    void PlayAgain();

private:
    void Configure() override { Setup(PrefabKind::Screen, "workshop_level_end"); }
    void OnBuilt() override;

    void ShowWaitMessage();
    void StartCommunityLevel();

    WorkshopLevelEndPage page;
};
