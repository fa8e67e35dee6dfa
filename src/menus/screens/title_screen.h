#pragma once

#include "foundation/action_queue.h"
#include "menus/pages/title_skip_page.h"
#include "ui/framework/screen_type.h"

/// The first screen. Confirming, or a tap anywhere, goes on to the level choice or starts the first game.
class TitleScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::Title;

    TitleScreen();
    ~TitleScreen() override;

    void OnContinuePressed();
    static void Continue();

    static void FadeInPart(const Ref<GameObject>& part);
    /// Leaves the part inactive and opaque.
    static void FadeOutPart(const Ref<GameObject>& part);

private:
    void Configure() override;
    void OnBuilt() override;
    void OnShown() override;
    void OnHidden() override;

    void QueueFadeIn(std::string_view partName);

    ActionQueue queue;
    TitleSkipPage page;
};
