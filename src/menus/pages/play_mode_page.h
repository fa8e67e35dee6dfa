#pragma once

#include "foundation/action_queue.h"
#include "session/play_mode.h"
#include "ui/framework/menu_page.h"

class WorkshopItemView;

/// The five play modes side by side, and the button that starts the chosen level.
class PlayModePage final : public MenuPage {
public:
    PlayModePage();
    ~PlayModePage() override;

    /// Locks the modes that are not open to the player on this level.
    void RefreshToggles();
    PlayMode GetSelectedMode() const;
    const std::string& GetSelectedText() const;
    void ApplySelectedMode() const;
    /// Tells what the selected mode is, under the cards.
    void ShowSelectedBrief() const;
    /// Starts the chosen level, or the community level that is selected in the browser.
    void Play();

private:
    void BuildItems() override;
    void OnShown() override;

    void OnModePressed(int index);
    void OnStartPressed();
    void Back();
    void PlayCommunityLevel(const std::shared_ptr<WorkshopItemView>& entry);

    std::vector<std::string> modeTexts;
    ActionQueue queue;
    Ref<MenuItem> startItem;
    bool starting = false;
};
