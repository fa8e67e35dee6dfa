#pragma once

#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"
#include "ui/widgets/ngui_text_label.h"

class MenuPage;

enum class AfterMessage { Stay, ReturnToMenu };

/// A message from the workshop, in front of everything else. Its one button closes it and the community screens.
class WorkshopScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::Workshop;

    WorkshopScreen();

    /// Replaces a message that is still up. Does nothing outside the menu scene.
    static void ShowStatus(std::string_view text, AfterMessage after);
    void BackToMainMenu(AfterMessage after);

private:
    void Configure() override { Setup(PrefabKind::Screen, "workshop"); }
    void OnBuilt() override;
    void OnShown() override;
    void OnHidden() override;

    void HandleInput();
    void Close() { BackToMainMenu(pending); }

    NguiTextLabel message;
    AfterMessage pending = AfterMessage::Stay;
    Ref<MenuPage> coveredPage;
};
